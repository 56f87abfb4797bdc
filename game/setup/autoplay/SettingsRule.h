#pragma once
// On the first shop visit, before start: opens the settings, switches sound off and on and haptics
// off and on, and closes the settings again, so each run exercises the drop-down and leaves both
// settings as it found them.

#include "game/setup/autoplay/AutoplayRule.h"

#include <cstddef>

namespace frostova {

class SettingsRule : public AutoplayRule {
public:
    std::optional<AutoplayMove> Next(AutoplayContext& context) override;
    void Made(const AutoplayMove& move, AutoplayContext& context) override;

private:
    std::size_t done_ = 0; // taps of the round made so far
};

} // namespace frostova
