#include "game/services/ReducedMotion.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/TweenManager.h"

namespace frostova {

ReducedMotion::ReducedMotion(fe::World& world) : world_(world) {
    Apply();
}

bool ReducedMotion::On() const {
    return forced_ || world_.Service<fe::Prefs>().GetInt(key, 0) == 1;
}

void ReducedMotion::Store(bool reduced) {
    world_.Service<fe::Prefs>().SetInt(key, reduced ? 1 : 0);
    Apply();
}

void ReducedMotion::ForceForRun() {
    forced_ = true;
    Apply();
}

void ReducedMotion::Quiet(fe::ParticleSystem& burst) const {
    if (On()) burst.emission.bursts.clear();
}

void ReducedMotion::Apply() {
    world_.Service<fe::TweenManager>().SetEndlessLoops(!On());
}

} // namespace frostova
