#include "bench/stage/FrameProbe.h"

#include "engine/render/gl/GlApi.h"

namespace frostova {

FrameProbe::FrameProbe(bool countSamples) : countSamples_(countSamples) {
    if (countSamples_) glGenQueries(1, &query_);
}

FrameProbe::~FrameProbe() {
    if (!countSamples_) return;
    if (querying_) glEndQuery(GL_SAMPLES_PASSED);
    glDeleteQueries(1, &query_);
}

std::optional<FrameSample> FrameProbe::End() {
    glFinish();
    Clock::time_point now = Clock::now();
    std::optional<FrameSample> sample;
    if (started_) {
        sample = FrameSample{.milliseconds = std::chrono::duration<double, std::milli>(now - last_).count(),
                             .timed = !querying_,
                             .counted = querying_ || !countSamples_};
        if (querying_) {
            GLuint64 samples = 0;
            glEndQuery(GL_SAMPLES_PASSED);
            glGetQueryObjectui64v(query_, GL_QUERY_RESULT, &samples);
            sample->fragments = static_cast<double>(samples);
        }
    }
    querying_ = countSamples_ && !querying_;
    if (querying_) glBeginQuery(GL_SAMPLES_PASSED, query_);
    started_ = true;
    last_ = Clock::now();
    return sample;
}

} // namespace frostova
