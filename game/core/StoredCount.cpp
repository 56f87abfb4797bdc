#include "game/core/StoredCount.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include <algorithm>
#include <cstdint>

namespace frostova {

int StoredCount::Read(fe::Prefs& prefs, const std::string& key, int max, int fallback) {
    int stored = prefs.GetInt(key, fallback);
    int clamped = std::clamp(stored, 0, max);
    if (clamped != stored) {
        fe::Log::Error("preferences: \"{}\" holds {}, outside 0 to {}; using {}", key, stored, max, clamped);
        prefs.SetInt(key, clamped);
    }
    return clamped;
}

int StoredCount::Add(int count, int amount) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + amount, 0, kMax));
}

} // namespace frostova
