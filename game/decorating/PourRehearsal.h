#pragma once
// Draws one frame of pouring cream, too small to see, as the gameplay scene opens. A software
// rasteriser builds a shader for every pass, target and state the first time it draws with them;
// the first pour needs a dozen (the stream, the blobs, the metaball blur and composite, the scene
// against a depth texture), about half a second on a small machine, which froze the frame the
// player first pressed a cream button. Rehearsed here, they are built while the load fade covers.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace fe {
class ParticleSystem;
}

namespace frostova {

class PourRehearsal : public fe::Component {
public:
    fe::Ref<fe::ParticleSystem> blobs; // on the metaball layer, as the pour's are

protected:
    void Start() override;

private:
    fe::Routine _Rehearse();
    void SwitchPourRendering(bool on);
};

} // namespace frostova
