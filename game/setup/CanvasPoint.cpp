/*
 * Converts between canvas units and screen pixels with one scale for both axes.
 */
#include "game/setup/CanvasPoint.h"

#include <algorithm>

namespace frostova {

float CanvasPoint::Scale(glm::vec2 screenSize) {
    // A 1080 x 2400 screen gives ratios 1 and 1.25, so the scale is 1, and ToScreen puts canvas y
    // 100 at pixel 2300.
    glm::vec2 ratio = screenSize / kReference;
    return std::min(ratio.x, ratio.y);
}

glm::vec2 CanvasPoint::ToScreen(glm::vec2 canvas, glm::vec2 screenSize) {
    float scale = Scale(screenSize);
    return {canvas.x * scale, screenSize.y - canvas.y * scale};
}

glm::vec2 CanvasPoint::FromScreen(glm::vec2 screen, glm::vec2 screenSize) {
    float scale = Scale(screenSize);
    // A screen without width or height would otherwise cause a division by zero.
    if (scale <= 0.0f) return glm::vec2(0.0f);
    return {screen.x / scale, (screenSize.y - screen.y) / scale};
}

glm::vec2 CanvasPoint::OffsetToScreen(glm::vec2 canvasOffset, glm::vec2 screenSize) {
    float scale = Scale(screenSize);
    return {canvasOffset.x * scale, -canvasOffset.y * scale};
}

} // namespace frostova
