#pragma once
// The scene's sun: a directional light shining along its transform's forward. The renderer lights
// with the first enabled one; the ambient colours live on the render system.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace fe {

class DirectionalLight : public Component {
public:
    glm::vec3 color{1.0f, 0.97f, 0.92f};
    float intensity = 1.0f;

    // Unit vector from the surface towards the light.
    glm::vec3 TowardsLight() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace fe
