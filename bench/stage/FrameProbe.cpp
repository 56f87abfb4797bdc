#include "bench/stage/FrameProbe.h"

#include "engine/render/gl/GlApi.h"

namespace frostova {

FrameProbe::FrameProbe(bool countSamples) : countSamples_(countSamples) {
    if (countSamples_) glGenQueries(1, &query_);
}

FrameProbe::~FrameProbe() {
    if (!countSamples_) return;
    if (counting_) glEndQuery(GL_SAMPLES_PASSED);
    glDeleteQueries(1, &query_);
}

std::optional<FrameSample> FrameProbe::End() {
    glFinish();
    Clock::time_point now = Clock::now();
    std::optional<FrameSample> sample;
    if (counting_) {
        GLuint64 samples = 0;
        if (countSamples_) {
            glEndQuery(GL_SAMPLES_PASSED);
            glGetQueryObjectui64v(query_, GL_QUERY_RESULT, &samples);
        }
        sample = FrameSample{std::chrono::duration<double, std::milli>(now - last_).count(),
                             static_cast<double>(samples)};
    }
    if (countSamples_) glBeginQuery(GL_SAMPLES_PASSED, query_);
    counting_ = true;
    last_ = Clock::now();
    return sample;
}

} // namespace frostova
