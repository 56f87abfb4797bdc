#pragma once
// Times frames to the end of their GPU work and counts the fragments they shaded. End() is called once
// a frame after the frame's drawing: it waits for the GPU (glFinish), so a frame's figures cover
// everything from the previous End() to this one. Frames take turns: one is timed, the next counted
// under a sample query. A query is no bystander on a software rasteriser: while it counts, Mesa's
// leaves its fast path for flat rectangles (the upscale to the window), so a counted frame's time
// would not be the game's.

#include <chrono>
#include <optional>

namespace frostova {

struct FrameSample {
    double milliseconds = 0.0;
    double fragments = 0.0; // samples that passed the depth and stencil tests, on every target
    bool timed = true;      // the time is the frame's as the game draws it
    bool counted = true;    // the fragments were counted
};

class FrameProbe {
public:
    // Without `countSamples` every frame is timed and none counted here (another counter owns the
    // sample query and fills in the fragments).
    explicit FrameProbe(bool countSamples = true);
    ~FrameProbe();
    FrameProbe(const FrameProbe&) = delete;
    FrameProbe& operator=(const FrameProbe&) = delete;

    // The frame since the previous call; none on the first call, which only starts counting.
    std::optional<FrameSample> End();

private:
    using Clock = std::chrono::steady_clock;

    bool countSamples_;
    unsigned query_ = 0;
    bool started_ = false;
    bool querying_ = false; // this frame runs under the sample query
    Clock::time_point last_;
};

} // namespace frostova
