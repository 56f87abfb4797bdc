#pragma once
// The bursts of the results screen, drawn over its canvas: hearts around the photo as it opens, a
// shower of one emoji face for the star result, coins springing from the cash as the payment counts
// in, and a sparkle for each star that lands. Sizes and speeds are canvas units; the sprites are the
// interface SVGs.

#include "engine/core/WorldFwd.h"

#include <string>

namespace fe {
class ParticleSystem;
class Transform;
} // namespace fe

namespace frostova {

class ResultBursts {
public:
    static fe::ParticleSystem* Hearts(fe::World& world, fe::Transform* parent);
    static fe::ParticleSystem* Emojis(fe::World& world, fe::Transform* parent, const std::string& face);
    static fe::ParticleSystem* Sparkle(fe::World& world, fe::Transform* parent);
    // Its first burst's count is set by the results screen from the payment.
    static fe::ParticleSystem* Coins(fe::World& world, fe::Transform* parent);
};

} // namespace frostova
