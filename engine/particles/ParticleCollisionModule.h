#pragma once
// A handle on the live collision settings of one particle system, for code that keeps a list of them
// and animates them later (glitter damping that rises while cream flows). Every copy of the handle
// reaches the same system, unlike a copy of its ParticleCollision; once the system has died the handle
// reads as empty and writes nothing.

#include "engine/core/Ref.h"

namespace fe {

class ParticleSystem;
struct ParticleCollision;

class ParticleCollisionModule {
public:
    ParticleCollisionModule() = default;
    explicit ParticleCollisionModule(ParticleSystem* system);

    explicit operator bool() const { return static_cast<bool>(system_); }
    // The settings themselves; null once the system has died.
    ParticleCollision* Settings() const;
    // 0 while the system is gone.
    float Dampen() const;
    void SetDampen(float dampen);

private:
    Ref<ParticleSystem> system_;
};

} // namespace fe
