#pragma once
// Draws a few things once, too small to see, as a scene opens. A software rasteriser builds a
// shader for every pass, target and state the first time it draws with them, and the game's first
// pour needs a dozen (the stream, the blobs, the metaball blur and composite, the scene over a
// depth texture): half a second on a small machine, which froze the frame the player first pressed
// a cream button. A rehearsal of what comes later has them built while the load fade covers.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace fe {
class ParticleSystem;
}

namespace frostova {

class RenderRehearsal : public fe::Component {
public:
    std::vector<fe::Ref<fe::ParticleSystem>> particles; // played; drawn once each has a particle
    bool pourRendering = false; // the metaball feature and the depth texture on, as while cream pours

protected:
    void Start() override;

private:
    fe::Routine _Rehearse();
    bool EveryParticleSystemLive() const;
    void SwitchPourRendering(bool on);
};

} // namespace frostova
