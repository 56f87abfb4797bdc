#pragma once
// The one finger the autoplay and scripts share: taps, presses, eased drags and holds, pushed into
// fe::Input a frame at a time so the event system routes them exactly as it routes a real touch.
// Call Update() once a frame and start a gesture only when Idle(): idle means no gesture is under way
// and the last event pushed has already been through an input phase, so its effects (a click, a
// pref written) are visible to whoever asks next.

#include "engine/core/Input.h"

#include <glm/vec2.hpp>

#include <string>

namespace frostova {

class PointerDriver {
public:
    // Every gesture logs one line starting with the prefix ("autoplay", "script").
    PointerDriver(fe::Input& input, std::string logPrefix);

    // Screen pixels; `what` names the widget in the log line.
    void Tap(glm::vec2 at, const std::string& what = {});
    void Press(glm::vec2 at);
    void Release();
    // Down at `from`, one move a frame along an eased path reaching `to` after `seconds`, then up.
    void Drag(glm::vec2 from, glm::vec2 to, float seconds, const std::string& what = {});
    void Hold(glm::vec2 at, float seconds, const std::string& what = {});
    // Down on a named widget, up again `seconds` later (for widgets that act on the press itself).
    void PressFor(glm::vec2 at, float seconds, const std::string& what);

    void SetLogPrefix(std::string prefix) { prefix_ = std::move(prefix); }

    void Update(float deltaTime);
    bool Idle() const;
    bool Pressed() const { return down_; }
    glm::vec2 Position() const { return position_; }

    int pointerId = 0;

private:
    enum class Gesture { None, Tap, Drag, Hold };

    void Begin(Gesture gesture, glm::vec2 at);
    void Push(fe::PointerEvent::Kind kind, glm::vec2 at);
    void Down(glm::vec2 at);
    void Move(glm::vec2 at);
    void Up();
    void StepDrag(float deltaTime);
    // "(x, y)" in canvas units, as scripts write points.
    std::string Where(glm::vec2 screen) const;
    std::string Named(const char* verb, const std::string& what) const;

    fe::Input& input_;
    std::string prefix_;
    Gesture gesture_ = Gesture::None;
    glm::vec2 from_{0.0f}, to_{0.0f}, position_{0.0f};
    float seconds_ = 0.0f, elapsed_ = 0.0f;
    bool arrived_ = false;
    bool down_ = false;
    long frame_ = 0, lastPush_ = -1;
};

} // namespace frostova
