#pragma once
// One stage's part of the autoplay policy. The AutoPlayer asks its rules in order, each frame the
// finger is free, and makes the first move whose widget is ready; a rule hears when its move was made.
// Each game stage adds a rule (its own file in this folder) and registers it in AutoPlayer::Awake.

#include "game/setup/autoplay/AutoplayMove.h"

#include <optional>

namespace frostova {

class AutoplayContext;

class AutoplayRule {
public:
    virtual ~AutoplayRule() = default;
    virtual std::optional<AutoplayMove> Next(AutoplayContext& context) = 0;
    virtual void Made(const AutoplayMove&, AutoplayContext&) {}
};

} // namespace frostova
