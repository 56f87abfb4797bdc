#pragma once
// The number formats the game shows: "N0" (thousands grouped with the locale's separator, no
// decimals) and "00" (at least two digits, zero-padded).

#include <cstdint>
#include <locale>
#include <string>

namespace fe {

class NumberFormat {
public:
    // Groups of three with the locale's separator; a locale without grouping (the "C" locale) groups
    // with "," as the invariant format does.
    static std::string N0(std::int64_t value, const std::locale& locale);
    static std::string N0(std::int64_t value);
    static std::string N0(double value); // rounded half away from zero
    static std::string TwoDigits(std::int64_t value);
    // The user's locale (from the environment), or the classic one when that is not available.
    static const std::locale& UserLocale();
};

} // namespace fe
