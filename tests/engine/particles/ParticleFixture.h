#pragma once
// A seeded world with helpers to make a particle system and run it for a while at 50 frames a second.

#include "engine/core/World.h"
#include "engine/particles/ParticleService.h"
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace fe::testing {

struct ParticleFixture : ::testing::Test {
    World world{WorldSettings{{}, 1234u}};

    // A quiet system: no rate emission, no speed, no gravity, long-lived particles.
    ParticleSystem* Make(const std::string& name = "particles", Transform* parent = nullptr) {
        auto* system = world.CreateObject(name, parent)->AddComponent<ParticleSystem>();
        system->emission.rateOverTime = 0.0f;
        system->main.startSpeed = 0.0f;
        system->main.startLifetime = 100.0f;
        system->main.duration = 100.0f;
        return system;
    }

    void Run(float seconds, float dt = 0.02f) {
        int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i)
            world.Step(dt);
    }
};

} // namespace fe::testing
