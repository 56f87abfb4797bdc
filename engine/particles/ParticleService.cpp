/*
 * Drives the registered particle systems from one frame hook of the world. The list holds Refs,
 * not owning pointers, so a system may die while listed; Step and Visible pass over such entries,
 * and Step and Unregister remove them.
 */
#include "engine/particles/ParticleService.h"

#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <limits>

namespace fe {

// The world's generator is drawn from once, to seed seeds_; later NextSeed calls leave the world's
// own random sequence untouched.
ParticleService::ParticleService(World& world)
    : world_(world),
      seeds_(static_cast<std::uint32_t>(world.Rng().Range(0, std::numeric_limits<int>::max()))) {
    hook_ = world_.AddFrameHook(FramePhase::Animation, [this](float dt) { Step(dt); });
}

ParticleService::~ParticleService() {
    // The hook captured `this`, so it must not outlive the service.
    world_.RemoveFrameHook(hook_);
}

void ParticleService::Register(ParticleSystem* system) {
    systems_.emplace_back(system);
}

void ParticleService::Unregister(ParticleSystem* system) {
    std::erase_if(systems_, [system](const Ref<ParticleSystem>& s) { return !s || s.Get() == system; });
}

std::uint32_t ParticleService::NextSeed() {
    return static_cast<std::uint32_t>(seeds_.Range(0, std::numeric_limits<int>::max()));
}

void ParticleService::Step(float dt) {
    // By index, so a system registered during the walk is harmless.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        // No reference into systems_ is kept across the call below, since a registration there may
        // reallocate the vector.
        ParticleSystem* system = systems_[i].Get();
        if (system && system->IsActiveAndEnabled()) system->Step(dt);
    }
    std::erase_if(systems_, [](const Ref<ParticleSystem>& s) { return !s; });
}

std::vector<ParticleSystem*> ParticleService::Visible() const {
    std::vector<ParticleSystem*> visible;
    for (const Ref<ParticleSystem>& s : systems_)
        if (ParticleSystem* system = s.Get();
            system && system->IsActiveAndEnabled() && system->ParticleCount() > 0)
            visible.push_back(system);
    return visible;
}

} // namespace fe
