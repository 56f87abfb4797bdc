// One frame of the tween driver with 10,000 running tweens. Also counts heap allocations per frame,
// which must stay at zero once the tweens run.

#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
// Raised by every call of the operator new below, whoever makes it, so only differences between
// two readings mean anything.
std::atomic<long> allocations{0};
} // namespace

// Counting replacements of the global allocation functions; GCC cannot see that they pair up.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    // Relaxed order is enough, since the counter guards no other data.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like running out of memory, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may call the sized or the plain form, and both must hand back memory that came from
// malloc.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;

// Spreads the allocations since `before` over the timed frames. Callers read `before` after their
// first Update, which keeps the cost of creating and starting the tweens out of the figure.
void Report(benchmark::State& state, fe::TweenManager& tweens, long before) {
    state.counters["tweens"] = tweens.ActiveCount();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / state.iterations());
}

void FloatTweens(benchmark::State& state) {
    fe::World world;
    auto& tweens = world.Service<fe::TweenManager>();
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        // The tweens hold pointers into the vector, so it gets its full size up front and must not
        // grow afterwards.
        float* v = &values[i];
        // The cycles of 7, 13 and 31 share no factor, so a combination of values and ease comes
        // back only after 2,821 tweens.
        tweens.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f + i % 7, 0.5f + (i % 13) * 0.1f)
            .SetEase(static_cast<fe::Ease>(i % 31))
            .SetLoops(-1, fe::LoopType::Yoyo);
    }
    tweens.Update(kFrame); // starts them all
    long before = allocations.load();
    for (auto _ : state) {
        tweens.Update(kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    Report(state, tweens, before);
}
BENCHMARK(FloatTweens)->Unit(benchmark::kMicrosecond);

// Splits the load into near equal thirds of moves, rotations and punch scales, each on an object
// of its own.
void TransformTweens(benchmark::State& state) {
    fe::World world;
    auto& tweens = world.Service<fe::TweenManager>();
    for (int i = 0; i < kTweens; ++i) {
        fe::Transform* t = world.CreateObject("o")->transform();
        if (i % 3 == 0)
            fe::TweenLocalMove(t, {1, 2, 3}, 1.0f).SetLoops(-1, fe::LoopType::Yoyo);
        else if (i % 3 == 1)
            fe::TweenLocalRotate(t, glm::vec3(0, 170, 0), 0.7f).SetLoops(-1, fe::LoopType::Yoyo);
        else
            fe::TweenPunchScale(t, glm::vec3(0.1f), 0.3f).SetLoops(-1);
    }
    tweens.Update(kFrame);
    long before = allocations.load();
    for (auto _ : state)
        tweens.Update(kFrame);
    Report(state, tweens, before);
}
BENCHMARK(TransformTweens)->Unit(benchmark::kMicrosecond);

void Sequences(benchmark::State& state) {
    fe::World world;
    auto& tweens = world.Service<fe::TweenManager>();
    // Half as many sequences as kTweens, because each one holds two rotations: 5,000 sequences
    // carry 10,000 tweens.
    for (int i = 0; i < kTweens / 2; ++i) {
        fe::Transform* t = world.CreateObject("o")->transform();
        tweens.CreateSequence()
            .Append(fe::TweenLocalRotate(t, glm::vec3(0, 15, 0), 0.7f))
            .Append(fe::TweenLocalRotate(t, glm::vec3(0, -15, 0), 0.7f))
            .SetLoops(-1, fe::LoopType::Yoyo);
    }
    tweens.Update(kFrame);
    long before = allocations.load();
    for (auto _ : state)
        tweens.Update(kFrame);
    Report(state, tweens, before);
}
BENCHMARK(Sequences)->Unit(benchmark::kMicrosecond);

} // namespace
