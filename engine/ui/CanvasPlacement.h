#pragma once
// Puts UI elements over points of the 3D scene (price tags over shop items): projects a world point
// with the camera's view-projection matrix to screen pixels, which are the canvas's world units.

#include "engine/ui/RectTransform.h"

#include <glm/mat4x4.hpp>

#include <optional>

namespace fe {

class CanvasPlacement {
public:
    // Screen pixels (origin bottom-left) of a world point; nothing when it is behind the camera.
    static std::optional<glm::vec2> WorldToScreen(const glm::mat4& viewProjection, glm::vec2 screenSize,
                                                  const glm::vec3& world);
    // Moves `element` so its pivot sits over the world point; returns false (and leaves it) when the
    // point is behind the camera.
    static bool PlaceOver(RectTransform& element, const glm::mat4& viewProjection, glm::vec2 screenSize,
                          const glm::vec3& world, glm::vec2 pixelOffset = glm::vec2(0.0f));
};

} // namespace fe
