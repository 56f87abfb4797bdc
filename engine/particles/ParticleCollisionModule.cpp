/*
 * Reaches a system's collision settings through a Ref looked up on every call, so no settings
 * pointer outlives its system here.
 */
#include "engine/particles/ParticleCollisionModule.h"

#include "engine/particles/ParticleSystem.h"

namespace fe {

ParticleCollisionModule::ParticleCollisionModule(ParticleSystem* system) : system_(system) {}

ParticleCollision* ParticleCollisionModule::Settings() const {
    ParticleSystem* system = system_.Get();
    return system ? &system->collision : nullptr;
}

float ParticleCollisionModule::Dampen() const {
    ParticleCollision* settings = Settings();
    return settings ? settings->dampen : 0.0f;
}

void ParticleCollisionModule::SetDampen(float dampen) {
    // Stored as given; ParticleColliders::Prepare clamps it to 0..1 when it reads the settings.
    if (ParticleCollision* settings = Settings()) settings->dampen = dampen;
}

} // namespace fe
