#pragma once
// One-shot particle bursts the content drops into scenes, stopped until played: a sparkle of soft
// warm dots (a shop upgrade unlocking) and a shower of pastel confetti (a happy client).

#include "game/content/models/ModelKit.h"

#include "engine/core/WorldFwd.h"

namespace fe {
class ParticleSystem;
}

namespace frostova {

class BurstEffects {
public:
    static fe::ParticleSystem* Sparkle(fe::World& world, fe::Transform* parent, const ScenePose& pose = {});
    static fe::ParticleSystem* Confetti(fe::World& world, fe::Transform* parent, const ScenePose& pose = {});
};

} // namespace frostova
