#pragma once
// Once per run, when the order picture has landed in its slot: zooms it with a tap on the picture and
// puts it back with a tap on the dim backdrop.

#include "game/setup/autoplay/AutoplayRule.h"

#include <cstddef>

namespace frostova {

class ReferenceZoomRule : public AutoplayRule {
public:
    std::optional<AutoplayMove> Next(AutoplayContext& context) override;
    void Made(const AutoplayMove& move, AutoplayContext& context) override;

private:
    std::size_t done_ = 0;
};

} // namespace frostova
