/*
 * Projects a world point to screen pixels and moves a UI element there, keeping the element's z.
 */
#include "engine/ui/CanvasPlacement.h"

namespace fe {

std::optional<glm::vec2> CanvasPlacement::WorldToScreen(const glm::mat4& viewProjection, glm::vec2 screenSize,
                                                        const glm::vec3& world) {
    glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    // Dividing by a negative w would mirror points behind the camera onto the screen.
    if (clip.w <= 1e-6f) return std::nullopt;
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Maps -1..1 to pixels: 0.5 on a 1080-wide screen gives 810.
    return (ndc * 0.5f + 0.5f) * screenSize;
}

bool CanvasPlacement::PlaceOver(RectTransform& element, const glm::mat4& viewProjection, glm::vec2 screenSize,
                                const glm::vec3& world, glm::vec2 pixelOffset) {
    auto screen = WorldToScreen(viewProjection, screenSize, world);
    if (!screen) return false;
    element.SetPosition({*screen + pixelOffset, element.Position().z});
    return true;
}

} // namespace fe
