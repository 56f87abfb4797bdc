/*
 * Turns numbers into display text, one path grouping thousands and the other padding to two
 * digits. The overloads of N0 narrow down to the one taking an integer and a locale, which builds
 * the result backwards. Both formats work on an unsigned magnitude and add the minus sign last.
 */
#include "engine/ui/NumberFormat.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace fe {

const std::locale& NumberFormat::UserLocale() {
    // Built on the first call and kept, so a later change of the environment has no effect on a
    // running process.
    static const std::locale locale = [] {
        try {
            return std::locale("");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    return locale;
}

std::string NumberFormat::N0(std::int64_t value) {
    return N0(value, UserLocale());
}

std::string NumberFormat::N0(double value) {
    return N0(static_cast<std::int64_t>(std::round(value)));
}

std::string NumberFormat::N0(std::int64_t value, const std::locale& locale) {
    const auto& punct = std::use_facet<std::numpunct<char>>(locale);
    std::string grouping = punct.grouping();
    char separator = punct.thousands_sep();
    if (grouping.empty() || grouping[0] <= 0) {
        grouping.assign(1, static_cast<char>(3));
        separator = ',';
    }
    // Magnitude as unsigned so the most negative value has no overflow.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    std::size_t groupIndex = 0;
    int inGroup = 0;
    // Digits are taken from the right because groups count from the units: 1234567 is collected as
    // "765,432,1" and reversed on return to "1,234,567".
    for (std::size_t i = digits.size(); i-- > 0;) {
        // The last grouping entry repeats for the remaining digits, and a size of zero or less
        // adds no more separators.
        int size = grouping[std::min(groupIndex, grouping.size() - 1)];
        if (size > 0 && inGroup == size) {
            out.push_back(separator);
            inGroup = 0;
            if (groupIndex + 1 < grouping.size()) ++groupIndex;
        }
        out.push_back(digits[i]);
        ++inGroup;
    }
    if (value < 0) out.push_back('-');
    return {out.rbegin(), out.rend()};
}

std::string NumberFormat::TwoDigits(std::int64_t value) {
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    // The sign stays out of the padding: 7 gives "07" and -7 gives "-07".
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

} // namespace fe
