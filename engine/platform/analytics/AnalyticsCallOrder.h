#pragma once
// A running number stamped on every recorded analytics call, so tests can check the order of calls
// across the three services (GameAnalytics before Firebase).

#include <atomic>
#include <cstdint>

namespace fe {

inline std::uint64_t NextAnalyticsCallOrder() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

} // namespace fe
