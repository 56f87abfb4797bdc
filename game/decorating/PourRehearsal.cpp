#include "game/decorating/PourRehearsal.h"

#include "game/core/RendererSwitches.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace frostova {

void PourRehearsal::Start() {
    StartRoutine(_Rehearse());
}

fe::Routine PourRehearsal::_Rehearse() {
    SwitchPourRendering(true);
    if (blobs) blobs->Play();
    // The blobs' first frame may come before their first emission.
    co_await fe::WaitUntil([this] { return !blobs || blobs->ParticleCount() > 0; });
    co_await fe::NextFrame();
    SwitchPourRendering(false);
    gameObject()->OwnerWorld().Destroy(gameObject());
}

void PourRehearsal::SwitchPourRendering(bool on) {
    auto& switches = gameObject()->OwnerWorld().Service<RendererSwitches>();
    switches.SetFeatureActive(RendererSwitches::MetaballFeature, on);
    switches.SetDepthTexture(on);
}

} // namespace frostova
