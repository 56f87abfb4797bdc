#pragma once
// The cake's pair of wings: folded away until the pull-up on a level with wings, then they unfold,
// flap once and settle back to their folded yaw, while the music ducks under the reveal's sound.

#include "game/decorating/PullUpSubscription.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace fe {
class ParticleSystem;
class Transform;
} // namespace fe

namespace frostova {

class WingSystem : public fe::Component {
public:
    fe::Ref<fe::Transform> wingLeft;
    fe::Ref<fe::Transform> wingRight; // shown mirrored on x
    fe::Ref<fe::ParticleSystem> _particleSystem;
    float initialDelay = 2.0f;
    float initalRotation = 20.0f; // folded yaw of each wing, degrees

    void ShowWing();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // `side` is -1 for the left wing, +1 for the right.
    void Unfold(fe::Transform* wing, float side);

    PullUpSubscription pullUp_;
};

} // namespace frostova
