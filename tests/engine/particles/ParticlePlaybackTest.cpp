/*
 * Runs particle systems through play, pause, clear, stop, prewarm and activation, and checks the
 * particle count, cycle time and state flags after each. Time moves only through the fixture's Run
 * or a single world step, so checks made directly after a call show its immediate effect. Most
 * expected counts come from emission rate times elapsed time or lifetime, with slack where a
 * particle may fall on either side of a frame.
 */
#include "ParticleFixture.h"

using namespace fe;
using fe::testing::ParticleFixture;

namespace {

// Equality is exact, float by float, because a paused system must not change its particles at all.
struct Snapshot {
    std::vector<glm::vec3> positions;
    std::vector<float> ages;
    bool operator==(const Snapshot&) const = default;
};

// Copies the values out, so later simulation cannot alter the snapshot.
Snapshot Take(const ParticleSystem& system) {
    Snapshot s;
    for (const Particle& p : system.Particles()) {
        s.positions.push_back(p.position);
        s.ages.push_back(p.age);
    }
    return s;
}

// Falls under gravity and keeps emitting: anything that still runs while paused shows.
ParticleSystem* Busy(ParticleFixture& f) {
    ParticleSystem* system = f.Make();
    system->main.startSpeed = 2.0f;
    system->main.startLifetime = 3.0f;
    system->main.gravityModifier = 1.0f;
    system->emission.rateOverTime = 20.0f;
    return system;
}

// Takes a snapshot at the pause, runs a full second and compares, then plays again and expects the
// clock to go on from the same value.
TEST_F(ParticleFixture, PauseFreezesParticlesAndEmissionUntilPlayResumes) {
    ParticleSystem* system = Busy(*this);
    system->Play();
    Run(0.5f);
    system->Pause();
    Snapshot frozen = Take(*system);
    float time = system->CycleTime();
    // About ten particles are due after 0.5 s at 20 a second. The guard keeps the comparison from
    // passing on an empty system.
    ASSERT_GT(frozen.positions.size(), 5u);
    Run(1.0f);
    EXPECT_EQ(Take(*system), frozen);
    EXPECT_FLOAT_EQ(system->CycleTime(), time);
    EXPECT_TRUE(system->IsPaused());
    EXPECT_FALSE(system->IsPlaying());

    system->Play();
    EXPECT_FLOAT_EQ(system->CycleTime(), time); // resumed, not restarted
    Run(0.1f);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_NE(Take(*system).positions, frozen.positions);
    // Five frames of 0.02 s after resuming add 0.1 s; the second spent paused adds nothing.
    EXPECT_NEAR(system->CycleTime(), time + 0.1f, 1e-4f);
}

TEST_F(ParticleFixture, ClearEmptiesAndKeepsPlaying) {
    ParticleSystem* system = Busy(*this);
    system->Play();
    Run(0.5f);
    ASSERT_GT(system->ParticleCount(), 0);
    // Clear removes the live particles only. Emission continues, which the count after the next
    // half second proves.
    system->Clear();
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_TRUE(system->IsPlaying());
    Run(0.5f);
    EXPECT_GT(system->ParticleCount(), 0);
}

TEST_F(ParticleFixture, StopEndsEmissionAndLetsParticlesDieUnlessCleared) {
    ParticleSystem* system = Busy(*this);
    system->Play();
    Run(0.5f);
    int live = system->ParticleCount();
    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    Run(0.5f);
    // The oldest particle is about 1 s old here and lives 3 s, so the count must match exactly.
    EXPECT_EQ(system->ParticleCount(), live); // none new, none old enough to die
    EXPECT_TRUE(system->IsAlive());
    // By now even the youngest is at least 3.5 s past its birth, beyond the 3 s lifetime.
    Run(3.0f);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    Run(0.5f);
    // The same live particles that lingered after the plain Stop are gone at once here, with no
    // step in between.
    system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleFixture, PrewarmStartsAsIfAFullCycleHadRun) {
    for (bool prewarm : {false, true}) {
        ParticleSystem* system = Make();
        system->main.duration = 2.0f;
        system->main.startLifetime = 1.0f;
        system->emission.rateOverTime = 30.0f;
        system->main.prewarm = prewarm;
        system->Play();
        // Full: the steady state of 30 a second living 1 s, with ages spread over the whole lifetime.
        int expected = prewarm ? 30 : 0;
        // Read straight after Play with no frame run, so whatever is counted was made by Play
        // itself.
        EXPECT_NEAR(system->ParticleCount(), expected, 1) << "prewarm " << prewarm;
        float oldest = 0.0f;
        for (const Particle& p : system->Particles())
            oldest = std::max(oldest, p.age);
        if (prewarm) {
            // A burst of 30 newborn particles would also give the right count; an old one shows
            // that the ages were simulated.
            EXPECT_GT(oldest, 0.9f);
        }
        EXPECT_TRUE(system->IsPlaying());
        Destroy(system->gameObject());
        world.Step(0.02f);
    }
}

TEST_F(ParticleFixture, AOneShotEndsAfterItsDurationAndLastLifetimeWhileALoopGoesOn) {
    struct Case {
        bool looping;
        float checkAt;
        bool playing;
    };
    // Duration 1 s, particles live 0.5 s: a one-shot's last particle dies by 1.5 s.
    for (Case c : {Case{false, 1.4f, true}, Case{false, 1.56f, false}, Case{true, 10.0f, true}}) {
        ParticleSystem* system = Make();
        system->main.duration = 1.0f;
        system->main.looping = c.looping;
        system->main.startLifetime = 0.5f;
        system->emission.rateOverTime = 10.0f;
        system->Play();
        // At 1.4 s emission has ended, but particles born near 1 s are still alive, so the
        // one-shot counts as playing. At 1.56 s the last has died.
        Run(c.checkAt);
        EXPECT_EQ(system->IsPlaying(), c.playing) << "looping " << c.looping << " at " << c.checkAt;
        // Playing and emitting differ: the first case is still playing but no longer emitting.
        EXPECT_EQ(system->IsEmitting(), c.looping);
        EXPECT_FLOAT_EQ(system->Duration(), 1.0f);
        Destroy(system->gameObject());
        world.Step(0.02f);
    }
}

TEST_F(ParticleFixture, PlayReachesChildSystemsAndHidingAnObjectStopsAndClearsItsSystem) {
    ParticleSystem* parent = Busy(*this);
    ParticleSystem* child = Busy(*this);
    child->transform()->SetParent(parent->transform());
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    Run(0.2f);
    ASSERT_GT(child->ParticleCount(), 0);

    child->gameObject()->SetActive(false);
    // Deactivation clears the system immediately, without waiting for a step.
    EXPECT_EQ(child->ParticleCount(), 0);
    EXPECT_FALSE(child->IsPlaying());
    Run(0.2f);
    EXPECT_EQ(world.Service<ParticleService>().Visible(), std::vector<ParticleSystem*>{parent});

    // Shown and played again it starts a fresh cycle (a prewarmed one starts full).
    child->main.prewarm = true;
    child->gameObject()->SetActive(true);
    // False limits the call to this system, leaving the parent, which is still playing, alone.
    child->Play(false);
    EXPECT_FLOAT_EQ(child->CycleTime(), 0.0f);
    EXPECT_NEAR(child->ParticleCount(), 60, 1); // 20 a second living 3 s

    // The child would be paused too if the call reached down the hierarchy as Play does by
    // default.
    parent->Pause(false);
    EXPECT_FALSE(child->IsPaused());
}

TEST_F(ParticleFixture, PlayOnAwakeStartsWhenTheObjectBecomesActive) {
    GameObject* object = world.CreateObject("effect");
    // Deactivated before the component is added, so playOnAwake can be set before the system has
    // had a chance to start.
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    system->main.playOnAwake = true;
    world.Step(0.02f);
    EXPECT_FALSE(system->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(system->IsPlaying());
}

} // namespace
