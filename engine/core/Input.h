#pragma once
// Pointer and key input of the current frame. The platform layer (or a test) pushes events; the UI's
// event system and game code read them in the input phase. The mouse is the finger: one pointer path.
// Screen positions are in pixels with the origin at the bottom-left corner, y up.

#include "engine/core/World.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace fe {

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    int pointerId = 0;
    glm::vec2 position{0.0f};
};

class Input : public WorldService {
public:
    explicit Input(World&) {}

    static Input& Current() { return World::Current().Service<Input>(); }

    void Push(const PointerEvent& event) { queued_.push_back(event); }
    void PushKey(const std::string& key) { queuedKeys_.push_back(key); }

    // Events of this frame; the world's input phase moves queued events here.
    const std::vector<PointerEvent>& PointerEvents() const { return frame_; }
    bool KeyPressed(const std::string& key) const {
        for (auto& k : frameKeys_)
            if (k == key) return true;
        return false;
    }
    bool PointerHeld() const { return held_; }
    glm::vec2 PointerPosition() const { return position_; }
    glm::vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(glm::vec2 size) { screenSize_ = size; }

    void BeginFrame() {
        frame_ = std::move(queued_);
        queued_.clear();
        frameKeys_ = std::move(queuedKeys_);
        queuedKeys_.clear();
        for (auto& e : frame_) {
            position_ = e.position;
            if (e.kind == PointerEvent::Kind::Down) held_ = true;
            if (e.kind == PointerEvent::Kind::Up) held_ = false;
        }
    }

private:
    std::vector<PointerEvent> queued_, frame_;
    std::vector<std::string> queuedKeys_, frameKeys_;
    glm::vec2 position_{0.0f};
    glm::vec2 screenSize_{1080.0f, 1920.0f};
    bool held_ = false;
};

} // namespace fe
