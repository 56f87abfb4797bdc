#include "game/setup/autoplay/ReferenceZoomRule.h"

#include <array>

namespace frostova {

namespace {
// The picture takes input only once its flight has landed, so the first tap waits for that.
constexpr std::array<const char*, 2> kRound{"ReferenceImage", "ReferenceBackdrop"};
} // namespace

std::optional<AutoplayMove> ReferenceZoomRule::Next(AutoplayContext&) {
    if (done_ >= kRound.size()) return std::nullopt;
    return AutoplayMove::Tap(kRound[done_]);
}

void ReferenceZoomRule::Made(const AutoplayMove&, AutoplayContext&) {
    ++done_;
}

} // namespace frostova
