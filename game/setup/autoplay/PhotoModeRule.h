#pragma once
// Photo mode: once the camera button shows, tap it to take the photo.

#include "game/setup/autoplay/AutoplayRule.h"

namespace frostova {

class PhotoModeRule : public AutoplayRule {
public:
    std::optional<AutoplayMove> Next(AutoplayContext& context) override;
};

} // namespace frostova
