#pragma once
// The soft marbled swirl every cream wears: near-white streaks that tile seamlessly both ways, so the
// cream's colour shows through and a texture panned by whole tiles comes back to where it started.

#include <memory>

namespace fe {
class Texture;
}

namespace frostova {

class SwirlTexture {
public:
    static constexpr int Size = 128;
    // One shared texture (made on first use).
    static std::shared_ptr<fe::Texture> Get();
    // The brightness at a point of the tile (u, v in turns); 1 at the streaks' gloss.
    static float Brightness(float u, float v);
};

} // namespace frostova
