#pragma once
// Keeps a hint moving while it is shown: the arrow over the order bobs, the drag hand sways. It moves
// its rectangle back and forth by `offset` (canvas units) from where it was placed, and stops and
// returns there when hidden.

#include "engine/core/Component.h"

#include <glm/vec2.hpp>

#include <optional>

namespace frostova {

class HintMotion : public fe::Component {
public:
    glm::vec2 offset{0.0f, 20.0f};
    float halfPeriod = 0.6f; // seconds one way

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<glm::vec2> home_;
};

} // namespace frostova
