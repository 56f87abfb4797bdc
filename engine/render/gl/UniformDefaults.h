#pragma once
// GLSL ES has no uniform initialisers (`uniform float _Gloss = 0.75;`), which the shared shader sources
// use for their defaults. On ES the renderer takes them out of the source and sets them after linking.

#include <string>
#include <vector>

namespace fe::gl {

struct UniformDefault {
    std::string name;
    std::vector<float> values; // one per component (a float, vec2, vec3 or vec4)
};

class UniformDefaults {
public:
    // The source without the initialisers of float and vecN uniforms; what they said goes to `defaults`.
    static std::string Strip(const std::string& source, std::vector<UniformDefault>& defaults);
};

} // namespace fe::gl
