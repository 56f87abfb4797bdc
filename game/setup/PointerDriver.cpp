/*
 * Turns a gesture into pointer events spread over frames: starting one pushes the down event at
 * once, and later Update calls push the moves and the up. The shared state is the current gesture,
 * its clock, the last position and whether the finger is down. A plain press sets no gesture, so
 * the finger stays down until a release or the next gesture lifts it. A frame counter, held
 * against the frame of the last push, tells callers when the next gesture may start.
 */
#include "game/setup/PointerDriver.h"

#include "game/setup/CanvasPoint.h"

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"

#include <fmt/format.h>

#include <algorithm>

namespace frostova {

namespace {

// Sums of frame times fall a hair short of the seconds asked for.
constexpr float kSlack = 1e-4f;

} // namespace

PointerDriver::PointerDriver(fe::Input& input, std::string logPrefix)
    : input_(input), prefix_(std::move(logPrefix)) {}

void PointerDriver::Tap(glm::vec2 at, const std::string& what) {
    Begin(Gesture::Tap, at);
    fe::Log::Info("{} at {}", Named("tap", what), Where(at));
}

void PointerDriver::Press(glm::vec2 at) {
    Begin(Gesture::None, at);
    fe::Log::Info("{}: press at {}", prefix_, Where(at));
}

void PointerDriver::Release() {
    // With no finger down this does nothing, not even a log line.
    if (!down_) return;
    gesture_ = Gesture::None;
    Up();
    fe::Log::Info("{}: release at {}", prefix_, Where(position_));
}

void PointerDriver::Drag(glm::vec2 from, glm::vec2 to, float seconds, const std::string& what) {
    Begin(Gesture::Drag, from);
    // Set after Begin, which resets both to_ and seconds_.
    to_ = to;
    seconds_ = seconds;
    fe::Log::Info("{} from {} to {}", Named("drag", what), Where(from), Where(to));
}

void PointerDriver::Hold(glm::vec2 at, float seconds, const std::string& what) {
    Begin(Gesture::Hold, at);
    seconds_ = seconds;
    fe::Log::Info("{} at {} for {:.2f} s", Named("hold", what), Where(at), seconds);
}

void PointerDriver::PressFor(glm::vec2 at, float seconds, const std::string& what) {
    Begin(Gesture::Hold, at);
    seconds_ = seconds;
    fe::Log::Info("{} at {}", Named("press", what), Where(at));
}

void PointerDriver::Update(float deltaTime) {
    ++frame_;
    switch (gesture_) {
    case Gesture::None:
        break;
    case Gesture::Tap:
        Up();
        gesture_ = Gesture::None;
        break;
    case Gesture::Drag:
        StepDrag(deltaTime);
        break;
    case Gesture::Hold:
        elapsed_ += deltaTime;
        if (elapsed_ + kSlack >= seconds_) {
            Up();
            gesture_ = Gesture::None;
        }
        break;
    }
}

bool PointerDriver::Idle() const {
    // An up pushed by the Update of frame 5 sets lastPush_ to 5, so this turns true only once the
    // next Update makes frame_ 6.
    return gesture_ == Gesture::None && lastPush_ < frame_;
}

void PointerDriver::Begin(Gesture gesture, glm::vec2 at) {
    if (down_) Up(); // a new gesture lifts the finger first
    gesture_ = gesture;
    from_ = to_ = at;
    seconds_ = elapsed_ = 0.0f;
    arrived_ = false;
    Down(at);
}

void PointerDriver::StepDrag(float deltaTime) {
    // The release comes a frame after the last move, as a finger stops before it lifts.
    if (arrived_) {
        Up();
        gesture_ = Gesture::None;
        return;
    }
    elapsed_ += deltaTime;
    // Zero seconds would divide by zero, so such a drag goes straight to its end.
    float t = seconds_ > 0.0f ? std::min(elapsed_ / seconds_, 1.0f) : 1.0f;
    // Snapping to 1 lands the last move on to_ and spares a further tiny move in the next frame.
    if (elapsed_ + kSlack >= seconds_) t = 1.0f;
    Move(from_ + (to_ - from_) * fe::EaseValue(fe::Ease::InOutSine, t));
    arrived_ = t >= 1.0f;
}

void PointerDriver::Push(fe::PointerEvent::Kind kind, glm::vec2 at) {
    input_.Push({kind, pointerId, at});
    // Kept so that the up is sent where the finger last was.
    position_ = at;
    lastPush_ = frame_;
}

void PointerDriver::Down(glm::vec2 at) {
    Push(fe::PointerEvent::Kind::Down, at);
    down_ = true;
}

void PointerDriver::Move(glm::vec2 at) {
    Push(fe::PointerEvent::Kind::Move, at);
}

void PointerDriver::Up() {
    Push(fe::PointerEvent::Kind::Up, position_);
    down_ = false;
}

std::string PointerDriver::Where(glm::vec2 screen) const {
    glm::vec2 p = CanvasPoint::FromScreen(screen, input_.ScreenSize());
    return fmt::format("({:.0f}, {:.0f})", p.x, p.y);
}

std::string PointerDriver::Named(const char* verb, const std::string& what) const {
    return what.empty() ? fmt::format("{}: {}", prefix_, verb)
                        : fmt::format("{}: {} {}", prefix_, verb, what);
}

} // namespace frostova
