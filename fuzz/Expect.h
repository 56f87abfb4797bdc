#pragma once
// A property every input must keep: when it does not, the target aborts and libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

namespace frostova::fuzz {

inline void Expect(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace frostova::fuzz
