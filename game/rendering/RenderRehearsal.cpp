#include "game/rendering/RenderRehearsal.h"

#include "game/core/RendererSwitches.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace frostova {

namespace {

constexpr int kMostFramesWaited = 5;

} // namespace

void RenderRehearsal::Start() {
    StartRoutine(_Rehearse());
}

fe::Routine RenderRehearsal::_Rehearse() {
    fe::World& world = gameObject()->OwnerWorld();
    if (pourRendering) SwitchPourRendering(true);
    for (auto& system : particles)
        if (system) system->Play();
    // A frame it draws may spend long building shaders: the clock does not pass that on, or the
    // load fade over it would jump. A system's first frame may come before its first emission; one
    // quietened to nothing (reduced motion) is not waited for long.
    world.ExcuseStall();
    for (int frame = 0; frame < kMostFramesWaited && !EveryParticleSystemLive(); ++frame) {
        co_await fe::NextFrame();
        world.ExcuseStall();
    }
    co_await fe::NextFrame();
    if (pourRendering) SwitchPourRendering(false);
    world.Destroy(gameObject());
}

bool RenderRehearsal::EveryParticleSystemLive() const {
    for (const auto& system : particles)
        if (system && system->ParticleCount() == 0) return false;
    return true;
}

void RenderRehearsal::SwitchPourRendering(bool on) {
    auto& switches = gameObject()->OwnerWorld().Service<RendererSwitches>();
    switches.SetFeatureActive(RendererSwitches::MetaballFeature, on);
    switches.SetDepthTexture(on);
}

} // namespace frostova
