/*
 * Plays a fixed round of six taps, proposing the current one in Next and moving on in Made.
 */
#include "game/setup/autoplay/SettingsRule.h"

#include "game/shop/ShopManager.h"

#include <array>

namespace frostova {

namespace {
constexpr std::array<const char*, 6> kRound{"SettingsButton", "SoundToggle",  "SoundToggle",
                                            "HapticToggle",   "HapticToggle", "SettingsButton"};
} // namespace

std::optional<AutoplayMove> SettingsRule::Next(AutoplayContext&) {
    // Nothing resets done_, so the round is played once in the rule's lifetime.
    if (done_ >= kRound.size() || !ShopManager::instance) return std::nullopt;
    return AutoplayMove::Tap(kRound[done_]);
}

void SettingsRule::Made(const AutoplayMove&, AutoplayContext&) {
    ++done_;
}

} // namespace frostova
