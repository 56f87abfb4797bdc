#pragma once
// Script and log coordinates: units of the 1080 x 1920 reference canvas with the origin at the top-left
// corner and y running down, as a person reads a screenshot. Screen pixels (what fe::Input takes) have
// the origin bottom-left and y up. The scale is the canvases' default fit (the whole reference stays
// visible), so on a 9:16 screen (0, 0) to (1080, 1920) covers it exactly.

#include <glm/vec2.hpp>

namespace frostova {

class CanvasPoint {
public:
    static constexpr glm::vec2 kReference{1080.0f, 1920.0f};

    // Screen pixels per reference unit.
    static float Scale(glm::vec2 screenSize);
    static glm::vec2 ToScreen(glm::vec2 canvas, glm::vec2 screenSize);
    static glm::vec2 FromScreen(glm::vec2 screen, glm::vec2 screenSize);
    // An offset: y flips, no origin.
    static glm::vec2 OffsetToScreen(glm::vec2 canvasOffset, glm::vec2 screenSize);
};

} // namespace frostova
