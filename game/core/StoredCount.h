#pragma once
// Counts kept in the preference store (cash, followers, levels played, the newest photo id). A value
// past anything play can reach (a damaged or hand-edited file) is brought into range where it is
// read, logged, and written back once, so the sums made on it can never overflow.

#include <string>

namespace fe {
class Prefs;
}

namespace frostova {

class StoredCount {
public:
    static constexpr int kMax = 1'000'000'000;

    // The stored count in [0, max] (`fallback` when absent).
    static int Read(fe::Prefs& prefs, const std::string& key, int max = kMax, int fallback = 0);
    // count + amount, held in [0, kMax].
    static int Add(int count, int amount);
};

} // namespace frostova
