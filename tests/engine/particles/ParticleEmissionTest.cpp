/*
 * Plays particle systems for short stretches of simulated time and checks how many particles
 * appear, when, where and in what colour. Most tests configure a system from the fixture, call
 * Play, advance the world and then read the live particle list, so settings must be in place
 * before Play. Random results are checked by bounds and spread, or by repeating a run with the
 * same seed. Tests that loop over cases destroy each system before building the next, since all
 * the cases share one world.
 */
#include "ParticleFixture.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <limits>

using namespace fe;
using fe::testing::ParticleFixture;

namespace {

TEST_F(ParticleFixture, BurstEmitsItsCountAndTheCountCanBeChangedBeforePlaying) {
    struct Case {
        int count, cycles, maxParticles, expected;
    };
    // Counts multiply by cycles and are then capped by maxParticles. Seven particles over three
    // cycles 0.1 s apart give 21 well within the half second, while 50 with a cap of 20 gives 20.
    for (Case c : {Case{10, 1, 1000, 10}, Case{30, 1, 1000, 30}, Case{0, 1, 1000, 0}, Case{50, 1, 20, 20},
                   Case{7, 3, 1000, 21}}) {
        ParticleSystem* system = Make();
        system->main.maxParticles = c.maxParticles;
        // The 999 is overwritten on the next line, so a system that kept the original count would
        // fail each case.
        system->emission.bursts = {ParticleBurst{0.0f, 999, c.cycles, 0.1f}};
        system->emission.bursts[0].count = c.count; // as the results screen sets it from the payment
        system->Play();
        Run(0.5f);
        EXPECT_EQ(system->ParticleCount(), c.expected) << "count " << c.count << " cycles " << c.cycles;
        Destroy(system->gameObject());
    }
}

TEST_F(ParticleFixture, BurstFiresAtItsTimeOncePerCycle) {
    ParticleSystem* system = Make();
    system->main.duration = 1.0f;
    system->main.startLifetime = 0.3f;
    // With a 1 s cycle the bursts fall at 0.5 and 1.5, and each lives 0.3 s. The counts are read
    // at about 0.46, 0.56, 1.06 and 1.56 s: before the first burst, during it, after its death,
    // and during the second.
    system->emission.bursts = {ParticleBurst{0.5f, 5}};
    system->Play();
    Run(0.46f);
    EXPECT_EQ(system->ParticleCount(), 0);
    Run(0.1f);
    EXPECT_EQ(system->ParticleCount(), 5);
    Run(0.5f); // the first cycle's burst has died, the second cycle's has not fired yet
    EXPECT_EQ(system->ParticleCount(), 0);
    Run(0.5f);
    EXPECT_EQ(system->ParticleCount(), 5);
}

TEST_F(ParticleFixture, RateEmitsParticlesPerSecond) {
    ParticleSystem* system = Make();
    system->emission.rateOverTime = 25.0f;
    system->Play();
    Run(2.0f);
    // One particle of slack allows for where the last frame falls against the emission interval of
    // 0.04 s.
    EXPECT_NEAR(system->ParticleCount(), 50, 1);
}

// Every colour a gradient can give, densely sampled.
float DistanceToGradient(const Gradient& gradient, const glm::vec4& color) {
    // Brute force over 2001 evenly spaced samples, with alpha counted in the distance. A colour
    // exactly on the gradient can still fall between two samples, so callers need a small
    // tolerance. For the gradient in the next test that gap is at most about 0.0007, below its
    // limit of 0.002.
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i <= 2000; ++i)
        best = std::min(best, glm::length(gradient.Evaluate(i / 2000.0f) - color));
    return best;
}

TEST_F(ParticleFixture, RandomColoursFromAGradientStayOnTheGradientAndVary) {
    // Red to green to blue: a blend of the two ends (purple) is not on it.
    Gradient gradient({{{1, 0, 0}, 0.0f}, {{0, 1, 0}, 0.5f}, {{0, 0, 1}, 1.0f}},
                      {{1.0f, 0.0f}, {0.5f, 1.0f}});
    ParticleSystem* system = Make();
    system->main.startColor = MinMaxGradient::RandomColor(gradient);
    system->emission.bursts = {ParticleBurst{0.0f, 300}};
    system->Play();
    Run(0.1f);
    ASSERT_EQ(system->ParticleCount(), 300);
    float minRed = 1, maxRed = 0, minBlue = 1, maxBlue = 0;
    for (const Particle& p : system->Particles()) {
        ASSERT_LT(DistanceToGradient(gradient, p.startColor), 2e-3f);
        minRed = std::min(minRed, p.startColor.r), maxRed = std::max(maxRed, p.startColor.r);
        minBlue = std::min(minBlue, p.startColor.b), maxBlue = std::max(maxBlue, p.startColor.b);
    }
    // Staying on the gradient is not enough, since one repeated colour would do that too. High red
    // and high blue show that both ends were reached, and the low minimums show that neither
    // channel is present throughout.
    EXPECT_GT(maxRed, 0.8f);
    EXPECT_GT(maxBlue, 0.8f);
    EXPECT_LT(minRed + minBlue, 0.2f);
}

TEST_F(ParticleFixture, GradientStartColourFollowsTheCycle) {
    ParticleSystem* system = Make();
    system->main.duration = 1.0f;
    // The cycle lasts 1 s and runs from black to white, so a particle's red value equals the time
    // in seconds at which it was born.
    system->main.startColor = MinMaxGradient::Over(Gradient::Between({0, 0, 0, 1}, {1, 1, 1, 1}));
    system->emission.bursts = {ParticleBurst{0.0f, 1}, ParticleBurst{0.75f, 1}};
    system->Play();
    Run(0.8f);
    ASSERT_EQ(system->ParticleCount(), 2);
    std::vector<float> reds;
    for (const Particle& p : system->Particles())
        reds.push_back(p.startColor.r);
    // Sorted so the checks don't depend on the order in which the system stores its particles.
    std::sort(reds.begin(), reds.end());
    EXPECT_NEAR(reds[0], 0.02f, 0.03f); // emitted in the first frame
    EXPECT_NEAR(reds[1], 0.76f, 0.03f);
}

struct ShapeCase {
    const char* name;
    ParticleShape shape;
};

ShapeCase ConeCase() {
    ParticleShape s;
    s.type = ParticleShapeType::Cone;
    s.radius = 0.5f;
    // Measured from the axis to the side, as the test below uses it, so the full opening is 40
    // degrees.
    s.angle = 20.0f;
    return {"cone", s};
}
ShapeCase SphereShellCase() {
    ParticleShape s;
    s.type = ParticleShapeType::Sphere;
    s.radius = 0.8f;
    // Zero thickness puts every particle on the surface, which the test checks in addition to the
    // radius limit.
    s.radiusThickness = 0.0f;
    return {"sphere shell", s};
}
ShapeCase SphereCase() {
    ParticleShape s;
    s.type = ParticleShapeType::Sphere;
    s.radius = 0.8f;
    return {"sphere", s};
}
ShapeCase BoxCase() {
    ParticleShape s;
    s.type = ParticleShapeType::Box;
    s.boxSize = {2.0f, 0.5f, 1.0f};
    return {"box", s};
}
ShapeCase CircleCase() {
    ParticleShape s;
    s.type = ParticleShapeType::Circle;
    s.radius = 1.5f;
    return {"circle", s};
}

TEST_F(ParticleFixture, EmissionStaysInsideTheShapeAndLeavesTheWayTheShapePoints) {
    for (const ShapeCase& c : {ConeCase(), SphereShellCase(), SphereCase(), BoxCase(), CircleCase()}) {
        SCOPED_TRACE(c.name);
        ParticleSystem* system = Make();
        Transform* t = system->transform();
        t->SetPosition({3.0f, 1.0f, -2.0f});
        t->SetEulerAngles({30.0f, 45.0f, 0.0f});
        system->main.simulationSpace = SimulationSpace::World;
        // In the single frame that runs, a particle moves about 0.000002 units, far below the
        // position tolerance of 0.0001, yet its velocity can still be normalized.
        system->main.startSpeed = 1e-4f; // slow enough to stay where born, fast enough to show the way
        system->shape = c.shape;
        system->emission.bursts = {ParticleBurst{0.0f, 400}};
        system->Play();
        Run(0.02f);
        ASSERT_EQ(system->ParticleCount(), 400);
        const ParticleShape& s = c.shape;
        glm::vec3 reach(0.0f); // how far out the particles got: |x|, |y|, |z| and distance from the axis
        float maxRadius = 0.0f;
        for (const Particle& p : system->Particles()) {
            // Positions are in world space, so they are brought back into the system's own frame,
            // where the shape limits apply. The velocity below is a direction and needs only the
            // rotation undone, not the translation.
            glm::vec3 local = t->InverseTransformPoint(p.position);
            glm::vec3 way = glm::normalize(glm::inverse(t->Rotation()) * p.velocity);
            float planar = glm::length(glm::vec2(local));
            reach = glm::max(reach, glm::abs(local));
            // A sphere is measured from its centre, the other shapes from the z axis.
            maxRadius =
                std::max(maxRadius, s.type == ParticleShapeType::Sphere ? glm::length(local) : planar);
            switch (s.type) {
            case ParticleShapeType::Cone:
                ASSERT_NEAR(local.z, 0.0f, 1e-4f);
                ASSERT_LE(planar, s.radius + 1e-4f);
                // The shape points along -z, hence the sign. Rounding can push the value slightly
                // past 1, where acos would return NaN, so it is clamped first.
                ASSERT_LE(glm::degrees(std::acos(std::clamp(-way.z, -1.0f, 1.0f))), s.angle + 0.01f);
                break;
            case ParticleShapeType::Sphere:
                ASSERT_LE(glm::length(local), s.radius + 1e-4f);
                if (s.radiusThickness == 0.0f) {
                    ASSERT_NEAR(glm::length(local), s.radius, 1e-3f);
                }
                // Both vectors have unit length, so the dot product is the cosine of the angle
                // between them; 0.999 allows about 2.6 degrees.
                ASSERT_GT(glm::dot(way, glm::normalize(local)), 0.999f);
                break;
            case ParticleShapeType::Box:
                ASSERT_LE(std::abs(local.x), s.boxSize.x / 2 + 1e-4f);
                ASSERT_LE(std::abs(local.y), s.boxSize.y / 2 + 1e-4f);
                ASSERT_LE(std::abs(local.z), s.boxSize.z / 2 + 1e-4f);
                ASSERT_GT(-way.z, 0.999f);
                break;
            case ParticleShapeType::Circle:
                ASSERT_NEAR(local.z, 0.0f, 1e-4f);
                ASSERT_LE(planar, s.radius + 1e-4f);
                ASSERT_GT(glm::dot(glm::vec2(way), glm::vec2(local) / planar), 0.999f);
                break;
            }
        }
        // The whole shape is used, not just its middle.
        if (s.type == ParticleShapeType::Box)
            EXPECT_TRUE(glm::all(glm::greaterThan(reach / (s.boxSize / 2.0f), glm::vec3(0.9f))));
        else
            EXPECT_GT(maxRadius, 0.95f * s.radius);
        Destroy(system->gameObject());
        // Destroy takes effect when the world steps, so this removes the system before the next
        // shape is built.
        world.Step(0.02f);
    }
}

TEST_F(ParticleFixture, SwayCirclesAroundTheStraightPathAtAnyFrameRate) {
    const float amplitude = 0.3f;
    std::vector<glm::vec3> halfway;
    for (float dt : {0.02f, 0.05f}) {
        SCOPED_TRACE(dt);
        ParticleSystem* system = Make();
        system->main.randomSeed = 5u; // the same phase in both runs
        system->shape.enabled = false;
        system->sway.enabled = true;
        system->sway.amplitude = glm::vec3(amplitude, 0.0f, amplitude);
        system->sway.frequency = 1.0f;
        system->emission.bursts = {ParticleBurst{0.0f, 1}};
        system->Play();
        world.Step(dt);
        ASSERT_EQ(system->ParticleCount(), 1);
        glm::vec3 lo(1e9f), hi(-1e9f);
        // One turn takes a second, so the samples cover nearly a full circle and stop short of 1
        // s. The time 0.5 falls on frame 25 at 0.02 and on frame 10 at 0.05, so both runs record a
        // position at the same age.
        for (int frame = 1; frame * dt < 1.0f - 1e-4f; ++frame) {
            glm::vec3 at = system->Particles()[0].position;
            lo = glm::min(lo, at), hi = glm::max(hi, at);
            if (std::abs(frame * dt - 0.5f) < 1e-4f) halfway.push_back(at);
            world.Step(dt);
        }
        glm::vec3 centre = (lo + hi) * 0.5f;
        EXPECT_NEAR(glm::length(system->Particles()[0].position - centre), amplitude, 0.01f) << "on the ring";
        // At 0.05 s a frame the samples lie 18 degrees apart and can miss the outermost points
        // slightly, which the tolerance absorbs.
        EXPECT_NEAR(hi.x - lo.x, 2.0f * amplitude, 0.03f);
        EXPECT_NEAR(hi.z - lo.z, 2.0f * amplitude, 0.03f);
        EXPECT_EQ(hi.y, lo.y);
        Destroy(system->gameObject());
        world.Step(0.02f);
    }
    ASSERT_EQ(halfway.size(), 2u);
    EXPECT_LT(glm::length(halfway[0] - halfway[1]), 1e-4f) << "the same swing at 50 and 20 frames a second";
}

// Positions after a second of a busy system, with the world seeded as given.
std::vector<glm::vec3> RunSeeded(std::uint32_t seed) {
    // The system gets no seed of its own here, so its randomness has to come from the world's
    // seed. The world ends with this function, so positions are copied out.
    World world{WorldSettings{{}, seed}};
    auto* system = world.CreateObject("p")->AddComponent<ParticleSystem>();
    system->shape.type = ParticleShapeType::Sphere;
    system->main.startSpeed = MinMax(1.0f, 3.0f);
    system->main.gravityModifier = 0.5f;
    system->emission.rateOverTime = 40.0f;
    system->Play();
    for (int i = 0; i < 50; ++i)
        world.Step(0.02f);
    std::vector<glm::vec3> positions;
    for (const Particle& p : system->Particles())
        positions.push_back(p.position);
    return positions;
}

TEST(ParticleDeterminism, TheSameWorldSeedGivesTheSameParticles) {
    auto a = RunSeeded(7);
    // The comparison is exact, covering the number of particles, their order and every coordinate.
    // The different result for seed 8 shows that the seed really has an effect.
    EXPECT_EQ(a, RunSeeded(7));
    EXPECT_NE(a, RunSeeded(8));
}

TEST_F(ParticleFixture, AFixedSeedRepeatsTheSameParticlesOnEveryPlay) {
    ParticleSystem* system = Make();
    system->main.randomSeed = 42u;
    system->shape.type = ParticleShapeType::Box;
    system->emission.bursts = {ParticleBurst{0.0f, 20}};
    system->Play();
    Run(0.1f);
    std::vector<glm::vec3> first;
    for (const Particle& p : system->Particles())
        first.push_back(p.position);
    // Clearing removes the particles of the first play, so the second list holds only those of the
    // replay. The world is not reseeded in between, so the repeat rests on the system's own seed.
    system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    system->Play();
    Run(0.1f);
    std::vector<glm::vec3> second;
    for (const Particle& p : system->Particles())
        second.push_back(p.position);
    EXPECT_EQ(first, second);
}

} // namespace
