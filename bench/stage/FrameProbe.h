#pragma once
// Times each frame to the end of its GPU work and counts the fragments it shaded. End() is called once
// a frame after the frame's drawing: it waits for the GPU (glFinish), closes the frame's sample query
// and opens the next one, so a frame's figures cover everything from the previous End() to this one.

#include <chrono>
#include <optional>

namespace frostova {

struct FrameSample {
    double milliseconds = 0.0;
    double fragments = 0.0; // samples that passed the depth and stencil tests, on every target
};

class FrameProbe {
public:
    // Without `countSamples` only the time is taken (another counter owns the sample query).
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
    bool counting_ = false;
    Clock::time_point last_;
};

} // namespace frostova
