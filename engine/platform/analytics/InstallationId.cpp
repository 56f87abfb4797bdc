/*
 * Provides a random UUID that stays the same for as long as the prefs keep it.
 */
#include "engine/platform/analytics/InstallationId.h"

#include "engine/platform/Prefs.h"

#include <array>
#include <cstdint>
#include <random>

namespace fe {

std::string InstallationId::Get(Prefs& prefs) {
    std::string id = prefs.GetString(prefsKey);
    // 36 is 32 hex digits plus 4 dashes. Just the length is checked, so a missing or shortened
    // value is replaced.
    if (id.size() == 36) return id;
    id = Generate();
    prefs.SetString(prefsKey, id);
    return id;
}

std::string InstallationId::Generate() {
    std::random_device entropy; // the system's random source, not the game's seeded generator
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        // Each 32-bit word fills four bytes, lowest first, so four draws fill all 16.
        std::uint32_t word = entropy();
        for (std::size_t k = 0; k < 4; ++k)
            bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    // Replaces the high four bits: 0xAB becomes 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before these bytes give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += hex[bytes[i] >> 4];
        text += hex[bytes[i] & 15];
    }
    return text;
}

} // namespace fe
