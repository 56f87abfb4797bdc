#pragma once
// Tells when a monkey run is stuck: the stage has not moved on (no scene change, gameplay stage event
// or level played) for a long stretch of game time although gestures kept arriving.

#include <string>

namespace frostova {

class MonkeyWatchdog {
public:
    // Gestures must keep coming for the whole stretch: a few taps and a long idle are not a stuck game.
    static constexpr int kMinGestures = 20;

    explicit MonkeyWatchdog(float limitSeconds) : limit_(limitSeconds) {}

    // Once a frame: where the game is (any text that changes when it moves on), the frame time and
    // the gestures started this frame.
    void Frame(const std::string& stage, float deltaTime, int gestures);
    bool Tripped() const { return stalled_ >= limit_ && gestures_ >= kMinGestures; }
    float Stalled() const { return stalled_; }
    int Gestures() const { return gestures_; }

private:
    float limit_;
    std::string stage_;
    float stalled_ = 0.0f;
    int gestures_ = 0; // since the stage last moved on
};

} // namespace frostova
