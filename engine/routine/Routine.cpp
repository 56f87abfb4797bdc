/*
 * Logs the exception that ends a routine, and stores in a suspended routine's promise what it
 * waits for.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace fe {

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("routine ended by an exception: {}", e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

namespace detail {
void SuspendOn(Routine::Handle handle, WaitCondition condition) {
    const Clock& clock = World::Current().GetClock();
    condition.fromFrame = clock.frameCount;
    // A Seconds wait arrives as a length and becomes a point in time: 2 seconds asked for at time
    // 10 gives 12.
    if (condition.kind == WaitCondition::Kind::Seconds) condition.resumeAt += clock.time;
    handle.promise().wait = std::move(condition);
}
} // namespace detail

} // namespace fe
