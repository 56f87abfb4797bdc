#include "ParticleFixture.h"

#include <glm/geometric.hpp>

#include <functional>
#include <vector>

using namespace fe;
using fe::testing::ParticleFixture;

namespace {

// One particle of size 0.2 (collision radius 0.1) dropped from 1 unit above the origin.
ParticleSystem* Dropper(ParticleFixture& f) {
    ParticleSystem* system = f.Make();
    system->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    system->main.simulationSpace = SimulationSpace::World;
    system->main.gravityModifier = 1.0f;
    system->main.startSize = 0.2f;
    system->emission.bursts = {ParticleBurst{0.0f, 1}};
    system->collision.enabled = true;
    system->collision.radiusScale = 0.5f;
    system->shape.enabled = false;
    return system;
}

TEST_F(ParticleFixture, DampingSetWhilePlayingDecidesHowHighAParticleBounces) {
    struct Case {
        float dampen;
        float reboundFraction; // of the drop height: speed kept is (1 - dampen), height goes with its square
    };
    for (Case c : {Case{0.0f, 1.0f}, Case{0.5f, 0.25f}, Case{0.8f, 0.04f}, Case{1.0f, 0.0f}}) {
        ParticleSystem* system = Dropper(*this);
        system->collision.planes = {CollisionPlane{{0, 0, 0}, {0, 1, 0}}};
        system->collision.dampen = 0.3f;
        system->Play();
        Run(0.1f);
        system->collision.dampen = c.dampen; // changed in flight, as the cream flow animates it
        // Fall (about 0.43 s from 0.9 above the plane), hit, and watch the highest point after the hit.
        bool hit = false;
        float top = 0.0f, lowest = 1.0f;
        for (int i = 0; i < 70; ++i) {
            world.Step(0.02f);
            ASSERT_EQ(system->ParticleCount(), 1);
            const Particle& p = system->Particles()[0];
            hit = hit || p.velocity.y >= 0.0f;
            if (hit) top = std::max(top, p.position.y - 0.1f);
            lowest = std::min(lowest, p.position.y);
        }
        ASSERT_TRUE(hit);
        EXPECT_NEAR(top, 0.9f * c.reboundFraction, 0.02f) << "dampen " << c.dampen;
        EXPECT_GE(lowest, 0.1f - 1e-4f); // never sinks into the plane
        if (c.dampen == 1.0f) {
            EXPECT_LT(glm::length(system->Particles()[0].velocity), 0.2f);
        }
        Destroy(system->gameObject());
        world.Step(0.02f);
    }
}

TEST_F(ParticleFixture, BounceScalesOnlyTheSpeedIntoTheSurface) {
    ParticleSystem* system = Dropper(*this);
    system->main.startSpeed = 1.0f;
    system->shape.enabled = false; // straight along the object's forward (-z)
    system->collision.planes = {CollisionPlane{{0, 0, 0}, {0, 1, 0}}};
    system->collision.bounce = 0.0f;
    system->Play();
    Run(1.0f);
    const Particle& p = system->Particles()[0];
    EXPECT_NEAR(p.velocity.z, -1.0f, 1e-4f); // sliding on, not stopped
    EXPECT_NEAR(p.position.y, 0.1f, 1e-3f);
}

TEST_F(ParticleFixture, GlitterSettlesOnASphereThatFollowsItsTransformInEitherSpace) {
    for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        // The system sits under a scaled, turned parent, so a local simulation has work to do.
        GameObject* rig = world.CreateObject("rig");
        rig->transform()->SetLocalScale(glm::vec3(2.0f));
        rig->transform()->SetEulerAngles({0.0f, 30.0f, 0.0f});
        ParticleSystem* system = Make("glitter", rig->transform());
        system->transform()->SetPosition({0.0f, 3.0f, 0.0f});
        system->main.simulationSpace = space;
        system->shape.enabled = false;
        system->main.gravityModifier = 1.0f;
        system->main.startSize = 0.1f; // 0.2 in the world under the parent's scale, radius 0.1
        system->emission.bursts = {ParticleBurst{0.0f, 1}};
        system->collision.enabled = true;
        system->collision.dampen = 1.0f;
        GameObject* cake = world.CreateObject("cake");
        cake->transform()->SetPosition({0.0f, 0.5f, 0.0f});
        system->collision.spheres = {CollisionSphere{{0, 0, 0}, 0.5f, cake->transform()}};
        system->Play();
        Run(2.0f);
        ASSERT_EQ(system->ParticleCount(), 1);
        glm::vec3 at =
            glm::vec3(system->SimulationToWorld() * glm::vec4(system->Particles()[0].position, 1.0f));
        float rest = space == SimulationSpace::Local ? 1.0f + 0.1f : 1.0f + 0.05f;
        EXPECT_NEAR(at.y, rest, 2e-3f) << (space == SimulationSpace::Local ? "local" : "world");
        EXPECT_NEAR(at.x, 0.0f, 1e-3f);
        Destroy(rig);
        Destroy(cake);
        world.Step(0.02f);
    }
}

// Glitter dropped from above lands on a bounded collider where it lies under it and falls past it
// where it does not; it never ends up inside one.
TEST_F(ParticleFixture, DiscsAndCylindersHoldGlitterOnlyWhereTheyAre) {
    struct Case {
        const char* name;
        glm::vec3 from;
        float restsAt; // height of the particle's centre; below zero: it fell past
    };
    auto disc = [](ParticleSystem& s) {
        s.collision.discs = {CollisionDisc{{0.0f, 0.0f, 0.0f}, {0, 1, 0}, 1.0f, 0.1f, {}}};
    };
    auto drum = [](ParticleSystem& s) {
        s.collision.cylinders = {CollisionCylinder{{0.0f, -1.0f, 0.0f}, 1.0f, 1.0f, 1.0f, {}}};
    };
    auto cone = [](ParticleSystem& s) { // a frustum narrowing from 1.5 to 0.5 on its way up
        s.collision.cylinders = {CollisionCylinder{{0.0f, -1.0f, 0.0f}, 1.0f, 1.5f, 0.5f, {}}};
    };
    struct Collider {
        const char* name;
        std::function<void(ParticleSystem&)> add;
        std::vector<Case> cases;
    };
    const std::vector<Collider> colliders{
        {"disc",
         disc,
         {{"centre", {0.0f, 1.0f, 0.0f}, 0.1f},
          {"inside the rim", {0.9f, 1.0f, 0.0f}, 0.1f},
          {"beyond the rim", {1.2f, 1.0f, 0.0f}, -1.0f}}},
        {"drum", drum, {{"on top", {0.3f, 1.0f, 0.3f}, 0.1f}, {"beside", {0.0f, 1.0f, 1.2f}, -1.0f}}},
        {"cone", cone, {{"on top", {0.2f, 1.0f, 0.0f}, 0.1f}}},
    };
    for (const Collider& collider : colliders) {
        for (const Case& c : collider.cases) {
            ParticleSystem* system = Dropper(*this);
            system->transform()->SetPosition(c.from);
            system->collision.dampen = 1.0f;
            collider.add(*system);
            system->Play();
            Run(1.5f);
            ASSERT_EQ(system->ParticleCount(), 1);
            const Particle& p = system->Particles()[0];
            if (c.restsAt >= 0.0f) {
                EXPECT_NEAR(p.position.y, c.restsAt, 2e-3f) << collider.name << ", " << c.name;
                EXPECT_LT(glm::length(p.velocity), 0.05f) << collider.name << ", " << c.name;
            } else {
                EXPECT_LT(p.position.y, -1.5f) << collider.name << ", " << c.name << ": held in mid-air";
            }
            Destroy(system->gameObject());
            world.Step(0.02f);
        }
    }
}

TEST_F(ParticleFixture, GlitterThrownAtASlopeOrASideBouncesOffOutside) {
    // Onto the sloping side of a frustum: it leaves the surface outward and down, never through it.
    ParticleSystem* slope = Dropper(*this);
    slope->transform()->SetPosition({1.0f, 1.0f, 0.0f});
    slope->collision.cylinders = {CollisionCylinder{{0.0f, -1.0f, 0.0f}, 1.0f, 1.5f, 0.5f, {}}};
    slope->Play();
    float closest = 1.0f;
    for (int i = 0; i < 60; ++i) {
        world.Step(0.02f);
        const glm::vec3 p = slope->Particles()[0].position;
        float r = std::sqrt(p.x * p.x + p.z * p.z);
        if (p.y > -1.0f && p.y < 0.0f) closest = std::min(closest, r - (1.5f - (p.y + 1.0f)));
    }
    EXPECT_GE(closest, 0.1f * 0.7f) << "the particle went into the frustum";
    EXPECT_GT(slope->Particles()[0].position.x, 1.0f) << "bounced off outward";

    // Flying straight at a drum's side comes back.
    ParticleSystem* side = Dropper(*this);
    side->main.gravityModifier = 0.0f;
    side->main.startSpeed = 2.0f;
    side->transform()->SetPosition({0.0f, -0.5f, 2.0f}); // moving along -z, towards the axis
    side->collision.cylinders = {CollisionCylinder{{0.0f, -1.0f, 0.0f}, 1.0f, 1.0f, 1.0f, {}}};
    side->Play();
    Run(1.0f);
    EXPECT_GT(side->Particles()[0].velocity.z, 1.9f);
    EXPECT_GT(side->Particles()[0].position.z, 1.1f - 1e-3f);
}

TEST_F(ParticleFixture, ACollisionModuleHandleReachesTheLiveSettingsACopiedStructDoesNot) {
    ParticleSystem* system = Make();
    std::vector<ParticleCollisionModule> modules{system->CollisionModule()};
    ParticleCollision copy = system->collision;
    copy.dampen = 0.9f;
    EXPECT_EQ(system->collision.dampen, 0.0f);
    ParticleCollisionModule kept = modules.front(); // a copy of the handle, as a list hands it out
    kept.SetDampen(0.6f);
    EXPECT_EQ(system->collision.dampen, 0.6f);
    EXPECT_EQ(modules.front().Dampen(), 0.6f);

    Destroy(system->gameObject());
    world.Step(0.02f);
    EXPECT_FALSE(kept);
    kept.SetDampen(1.0f); // nothing to write to, and no crash
    EXPECT_EQ(kept.Dampen(), 0.0f);
}

} // namespace
