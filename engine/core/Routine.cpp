/*
 * Logs an exception that escapes a routine instead of rethrowing it, so the routine ends and its
 * resumer carries on.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"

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

} // namespace fe
