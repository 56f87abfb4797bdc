#pragma once
// Frame timing of the current world: delta time (capped), the fixed step, elapsed time, frame count
// and the target frame rate the app's frame loop paces itself to.

namespace fe {

// Frame times summed over a span fall a hair short of it (120 frames of 1/60 s make 1.99999... s), so
// waits, delayed calls, tweens and counters all take a span as reached within this slack.
inline constexpr double kTimeSlack = 1e-5;
inline bool TimeReached(double elapsed, double duration) {
    return elapsed + kTimeSlack >= duration;
}

struct Clock {
    float deltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double time = 0.0;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    long frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

class Time {
public:
    // Inside a fixed step this is the fixed step's duration, as game code expects.
    static float DeltaTime();
    static float FixedDeltaTime();
    static double Elapsed();
    static long FrameCount();
    static float MaximumDeltaTime();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

} // namespace fe
