#pragma once
// One gesture the autoplay wants to make on a named widget: a tap, a drag by an offset, a hold, or a
// press (down, and up a moment later) for widgets that act as soon as they are pressed.

#include <glm/vec2.hpp>

#include <optional>
#include <string>

namespace frostova {

struct AutoplayMove {
    enum class Kind { Tap, Drag, Hold, Press };
    Kind kind = Kind::Tap;
    std::string widget;
    std::optional<int> index; // one of several widgets of that name, in screen order
    glm::vec2 offset{0.0f};   // drags: canvas units of the 1080 x 1920 reference, y down
    float seconds = 0.0f;     // drags and holds

    static AutoplayMove Tap(std::string widget) { return {Kind::Tap, std::move(widget), {}, {}, 0.0f}; }
    static AutoplayMove Drag(std::string widget, glm::vec2 offset, float seconds) {
        return {Kind::Drag, std::move(widget), {}, offset, seconds};
    }
    static AutoplayMove Hold(std::string widget, float seconds) {
        return {Kind::Hold, std::move(widget), {}, {}, seconds};
    }
    static AutoplayMove Press(std::string widget, float seconds = 0.15f) {
        return {Kind::Press, std::move(widget), {}, {}, seconds};
    }
};

} // namespace frostova
