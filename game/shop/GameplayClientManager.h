#pragma once
// Brings the client who ordered into the gameplay scene once the photo is taken: the client pops in at
// this object's spot and reacts to the stars just scored, with confetti for a good result.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace fe {
class ParticleSystem;
}

namespace frostova {

class ClientEntity;

class GameplayClientManager : public fe::Component {
public:
    fe::Ref<fe::ParticleSystem> confettiParticle;

    // Handler of the hub's photo-mode end; the scoring handlers of that event have run before it.
    void SpawnClient();
    // The client shown, if any.
    ClientEntity* Client() const { return client_.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    fe::Ref<ClientEntity> client_;
};

} // namespace frostova
