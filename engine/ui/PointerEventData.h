#pragma once
// What a pointer handler is told: where the pointer is, how far it moved since the last event (both
// in screen pixels, origin bottom-left), and which objects took the press and the drag.

#include <glm/vec2.hpp>

namespace fe {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    GameObject* pointerEnter = nullptr; // the graphic under the pointer now
    GameObject* pointerPress = nullptr; // the object that took the press
    GameObject* pointerDrag = nullptr;  // the object receiving the drag
    bool dragging = false;
};

} // namespace fe
