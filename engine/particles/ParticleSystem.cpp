/*
 * Runs the particles of one component: playback calls set a few flags, Step advances time and
 * particles, and the Build functions turn live particles into quads or matrices. Step first caches
 * the object's matrices, gravity and colliders, then ages and moves the existing particles, and
 * only then emits new ones, which rely on those cached values. Positions and velocities stay in
 * simulation space, local or world, until they are drawn. Emit, EmitSpan and EmitOne pass down how
 * long before the end of the frame a particle is born, so emission stays even when frames are
 * long.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleService.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>
#include <limits>

namespace fe {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kMinimumCycle = 0.05f;
constexpr float kPrewarmStep = 1.0f / 30.0f;

// Cube root of the volume factor: a scale of (1, 2, 4) has determinant 8 and counts as 2. The
// absolute value keeps a mirrored object from giving negative sizes.
float UniformScaleOf(const glm::mat4& m) {
    return std::cbrt(std::abs(glm::determinant(glm::mat3(m))));
}

} // namespace

// --- lifecycle

void ParticleSystem::Awake() {
    auto& service = gameObject()->OwnerWorld().Service<ParticleService>();
    rng_.Seed(main.randomSeed ? *main.randomSeed : service.NextSeed());
    service.Register(this);
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake && !playing_) PlaySelf();
}

// Stops this system alone. With no particles and playing_ off, IsAlive is false and Step returns
// at once.
void ParticleSystem::OnDisable() {
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::OnDestroy() {
    if (auto* service = gameObject()->OwnerWorld().FindService<ParticleService>()) service->Unregister(this);
}

// --- playback

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        f(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

// The pause is lifted before the playing check, so a paused system resumes with its clock and
// particles intact, while a stopped one starts over. Particles still alive after a Stop are kept
// and live on beside the new ones.
void ParticleSystem::PlaySelf() {
    paused_ = false;
    if (playing_) return; // already running, or resumed where it was paused
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    rateAccumulator_ = 0.0f;
    firedCycles_.assign(emission.bursts.size(), 0);
    // Seeding again at each start makes a fixed seed replay the same random sequence.
    if (main.randomSeed) rng_.Seed(*main.randomSeed);
    // Bounds the allocation made up front: a limit of 100000 reserves 4096 and the vector grows on
    // demand, and a negative limit reserves nothing.
    particles_.reserve(static_cast<std::size_t>(std::clamp(main.maxParticles, 0, 4096)));
    // Has to come last, since Step does nothing unless the system is playing and uses the clock,
    // burst counts and seed set above.
    if (main.prewarm && main.looping) Prewarm();
}

void ParticleSystem::Prewarm() {
    // One full cycle in small steps, so rate, bursts, gravity and collisions all look as they would live.
    float remaining = CycleLength();
    // The threshold ends the loop on a rounding leftover instead of running one more step of
    // almost no length.
    while (remaining > 1e-6f) {
        float dt = std::min(kPrewarmStep, remaining);
        Step(dt);
        remaining -= dt;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.paused_ = true; });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) {
        // IsAlive stays true while particles remain, so Step goes on ageing and moving them;
        // lifting the pause is what lets them run out.
        s.playing_ = false;
        s.emitting_ = false;
        s.paused_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) s.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

float ParticleSystem::CycleLength() const {
    // The lower bound keeps the cycle positive even for a zero duration: EmitOne divides by it and
    // Emit needs it to make progress.
    return std::max(main.duration, kMinimumCycle);
}

// --- simulation

void ParticleSystem::Step(float dt) {
    if (paused_ || dt <= 0.0f || !IsAlive()) return;
    bool local = main.simulationSpace == SimulationSpace::Local;
    toWorld_ = transform()->LocalToWorld();
    toSimulation_ = local ? transform()->WorldToLocal() : glm::mat4(1.0f);
    // World-down gravity in simulation space; mat3 drops the translation. With the object scaled
    // by 2, 9.81 becomes 4.905 local units, which the object's matrix turns back into 9.81 in the
    // world.
    gravity_ = glm::mat3(toSimulation_) * glm::vec3(0.0f, -kGravity * main.gravityModifier, 0.0f);
    colliders_.Prepare(collision, toSimulation_);

    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so removal is cheap but does not keep the order.
            // The index stays put so that the moved particle is still aged in this step.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        Integrate(p, dt);
        ++i;
    }
    // Comes after the loop because EmitOne already advances new particles to the end of the frame;
    // emitted earlier, they would move twice.
    if (IsEmitting()) Emit(dt);
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false; // a one-shot ran out
}

// Expects p.age to be the age at the end of the step, as the sway starts from p.age - dt. Position
// goes before velocity: from rest, with gravity -10 and dt 0.1, a particle moves -0.05 and then
// has velocity -1.
void ParticleSystem::Integrate(Particle& p, float dt) const {
    glm::vec3 previous = p.position;
    // Exact under constant gravity, so a bounce keeps its height whatever the frame rate.
    p.position += (p.velocity + 0.5f * dt * gravity_) * dt;
    p.velocity += gravity_ * dt;
    // The offset's change over the step, so the swing is the same at any frame rate.
    if (sway.enabled) p.position += SwayOffset(p, p.age) - SwayOffset(p, p.age - dt);
    p.rotation += p.angularVelocity * dt;
    if (!colliders_.Empty())
        colliders_.Resolve(p, previous, gravity_, CurrentSize(p) * collision.radiusScale, dt);
}

glm::vec3 ParticleSystem::SwayOffset(const Particle& p, float age) const {
    float angle = p.swayPhase + p.swayFrequency * age;
    return sway.amplitude * glm::vec3(std::sin(angle), std::sin(angle), std::cos(angle));
}

// With a cycle of 1 s, the clock at 0.9 and dt 0.3, the first pass covers 0.9 to 1.0 with 0.2 left
// after it; the clock wraps and the second pass covers 0 to 0.2.
void ParticleSystem::Emit(float dt) {
    float cycle = CycleLength();
    float remaining = dt;
    // A long frame may cross the end of a cycle (or several): emit each piece in its own cycle.
    for (int guard = 0; remaining > 0.0f && emitting_ && guard < 1000; ++guard) {
        float t0 = time_;
        float t1 = std::min(t0 + remaining, cycle);
        if (t1 <= t0) break; // dt too small to move the clock
        remaining -= t1 - t0;
        EmitSpan(t0, t1, std::max(remaining, 0.0f));
        time_ = t1;
        if (time_ >= cycle) {
            if (!main.looping) {
                // Ends emission only; playing_ stays on until Step finds no particles left.
                emitting_ = false;
                break;
            }
            time_ = 0.0f;
            // Without this reset a looping system would fire its bursts in the first cycle only.
            std::fill(firedCycles_.begin(), firedCycles_.end(), 0);
        }
    }
}

void ParticleSystem::EmitSpan(float t0, float t1, float afterSpan) {
    if (!emission.enabled) return;
    // Each particle is emitted at its own moment in the span and advanced to the end of the frame.
    float rate = std::max(emission.rateOverTime, 0.0f);
    if (rate > 0.0f) {
        // At 10 per second a span of 0.25 s gathers 2.5: the first particle is aged 1.5 / 10 =
        // 0.15 s, the second 0.05 s, and the remaining 0.5 carries over to the next span.
        rateAccumulator_ += rate * (t1 - t0);
        while (rateAccumulator_ >= 1.0f) {
            rateAccumulator_ -= 1.0f;
            EmitOne(rateAccumulator_ / rate + afterSpan);
        }
    }
    // Bursts may be added during play; this keeps the index below in range, with new entries at
    // zero.
    firedCycles_.resize(emission.bursts.size(), 0);
    for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
        const ParticleBurst& burst = emission.bursts[i];
        int cycles = std::max(burst.cycles, 1);
        // The reference keeps the count across spans. Time 0.5, interval 0.25 and three cycles
        // fire at 0.5, 0.75 and 1.0; the break leaves later ones to a coming span.
        for (int& fired = firedCycles_[i]; fired < cycles; ++fired) {
            float at = burst.time + static_cast<float>(fired) * std::max(burst.interval, 0.0f);
            if (at > t1) break;
            // A failed roll still counts as a fired cycle, because continue runs the increment, so
            // it is not rolled again next frame.
            if (burst.probability < 1.0f && rng_.Value() > burst.probability) continue;
            // A burst time that already lies before the span is aged from t0 instead.
            for (int n = 0; n < burst.count; ++n)
                EmitOne(t1 - std::max(at, t0) + afterSpan);
        }
    }
}

// The advance is the time from birth to the end of the frame. With a fixed seed the order of the
// random draws matters: adding or moving one changes the particles that follow.
void ParticleSystem::EmitOne(float advance) {
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    EmitPoint point = shape.Sample(rng_);
    Particle p;
    // World-space particles take the object's placement at birth and do not follow it later; local
    // ones do, through the matrix applied when drawing.
    if (main.simulationSpace == SimulationSpace::World) {
        p.position = glm::vec3(toWorld_ * glm::vec4(point.position, 1.0f));
        point.direction = transform()->TransformDirection(point.direction);
    } else {
        p.position = point.position;
    }
    p.velocity = point.direction * main.startSpeed.Sample(rng_);
    p.lifetime = std::max(main.startLifetime.Sample(rng_), 1e-4f);
    p.startSize = main.startSize.Sample(rng_);
    p.rotation = glm::radians(main.startRotation.Sample(rng_));
    // Emit moves time_ only after EmitSpan returns, so this is the start of the span, shared by
    // the particles born in it.
    p.startColor = main.startColor.Sample(time_ / CycleLength(), rng_);
    if (rotationOverLifetime.enabled)
        p.angularVelocity = glm::radians(rotationOverLifetime.angularVelocity.Sample(rng_));
    if (sway.enabled) {
        p.swayPhase = rng_.Range(0.0f, glm::two_pi<float>());
        p.swayFrequency = glm::two_pi<float>() * sway.frequency.Sample(rng_);
    }
    // A zero axis stands for a random one per particle; normalizing it would divide by zero.
    if (rendering.mode == ParticleRenderMode::Mesh)
        p.axis = rendering.meshAxis != glm::vec3(0.0f) ? glm::normalize(rendering.meshAxis)
                                                       : ParticleShape::RandomDirection(rng_);
    // Born and expired within the same frame, such as a lifetime of 0.1 with an advance of 0.15.
    if (advance >= p.lifetime) return;
    p.age = advance;
    if (advance > 0.0f) Integrate(p, advance);
    particles_.push_back(p);
}

// --- appearance

float ParticleSystem::CurrentSize(const Particle& p) const {
    float size = p.startSize;
    if (sizeOverLifetime.enabled) size *= sizeOverLifetime.size.Evaluate(p.NormalizedAge());
    return size;
}

glm::vec4 ParticleSystem::CurrentColor(const Particle& p) const {
    if (!colorOverLifetime.enabled) return p.startColor;
    return p.startColor * colorOverLifetime.color.Evaluate(p.NormalizedAge());
}

glm::mat4 ParticleSystem::SimulationToWorld() const {
    return main.simulationSpace == SimulationSpace::Local ? transform()->LocalToWorld() : glm::mat4(1.0f);
}

bool ParticleSystem::WorldBounds(glm::vec3& min, glm::vec3& max) const {
    if (particles_.empty()) return false;
    glm::mat4 toWorld = SimulationToWorld();
    float scale = main.simulationSpace == SimulationSpace::Local ? UniformScaleOf(toWorld) : 1.0f;
    // A turned square billboard reaches size / sqrt(2) from its centre; a mesh about one unit across
    // reaches half its diagonal, sqrt(3) / 2.
    float reach = rendering.mode == ParticleRenderMode::Mesh ? 0.8661f : 0.7072f;
    // Reversed extremes let the first particle set both corners.
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Particle& p : particles_) {
        glm::vec3 centre(toWorld * glm::vec4(p.position, 1.0f));
        float radius = reach * CurrentSize(p) * scale;
        lo = glm::min(lo, centre - radius);
        hi = glm::max(hi, centre + radius);
    }
    min = lo;
    max = hi;
    return true;
}

// The result refers to scratch storage that the next call overwrites, so use it before asking
// again, and do not draw one system from two threads at once.
const std::vector<std::uint32_t>& ParticleSystem::DrawOrder(const glm::mat4& view) const {
    orderScratch_.resize(particles_.size());
    if (rendering.blend != ParticleBlendMode::Alpha) {
        for (std::uint32_t i = 0; i < orderScratch_.size(); ++i)
            orderScratch_[i] = i;
        return orderScratch_;
    }
    // View-space z grows towards the camera, so ascending z is back to front.
    glm::mat4 toView = view * SimulationToWorld();
    // glm stores columns first, so this gathers the third row: one dot product then gives the
    // depth.
    glm::vec4 zRow(toView[0][2], toView[1][2], toView[2][2], toView[3][2]);
    depthScratch_.resize(particles_.size());
    for (std::uint32_t i = 0; i < particles_.size(); ++i)
        depthScratch_[i] = {glm::dot(zRow, glm::vec4(particles_[i].position, 1.0f)), i};
    // Pairs compare by depth, then by index, so equal depths have a definite order.
    std::sort(depthScratch_.begin(), depthScratch_.end());
    for (std::size_t i = 0; i < depthScratch_.size(); ++i)
        orderScratch_[i] = depthScratch_[i].second;
    return orderScratch_;
}

void ParticleSystem::BuildBillboards(const glm::mat4& view, std::vector<ParticleVertex>& out) const {
    if (particles_.empty()) return;
    glm::mat4 toWorld = SimulationToWorld();
    bool local = main.simulationSpace == SimulationSpace::Local;
    float scale = local ? UniformScaleOf(toWorld) : 1.0f;
    glm::vec3 right(view[0][0], view[1][0], view[2][0]);
    glm::vec3 up(view[0][1], view[1][1], view[2][1]);
    out.reserve(out.size() + particles_.size() * 4);
    for (std::uint32_t index : DrawOrder(view)) {
        const Particle& p = particles_[index];
        glm::vec3 center = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.0f)) : p.position;
        float half = 0.5f * CurrentSize(p) * scale;
        // At 90 degrees c is 0 and s is 1, so r points up and u points left: a counter-clockwise
        // turn seen from the camera.
        float c = std::cos(p.rotation), s = std::sin(p.rotation);
        glm::vec3 r = (c * right + s * up) * half;
        glm::vec3 u = (c * up - s * right) * half;
        glm::vec4 color = CurrentColor(p);
        out.push_back({center - r - u, {0.0f, 0.0f}, color});
        out.push_back({center + r - u, {1.0f, 0.0f}, color});
        out.push_back({center + r + u, {1.0f, 1.0f}, color});
        out.push_back({center - r + u, {0.0f, 1.0f}, color});
    }
}

void ParticleSystem::BuildMeshInstances(const glm::mat4& view, std::vector<ParticleInstance>& out) const {
    if (particles_.empty()) return;
    glm::mat4 toWorld = SimulationToWorld();
    out.reserve(out.size() + particles_.size());
    for (std::uint32_t index : DrawOrder(view)) {
        const Particle& p = particles_[index];
        // Applied from right to left: size, turn about the particle's own centre, then placement.
        // Another order would scale or swing the position too.
        glm::mat4 model = glm::translate(glm::mat4(1.0f), p.position) *
                          glm::mat4_cast(glm::angleAxis(p.rotation, p.axis)) *
                          glm::scale(glm::mat4(1.0f), glm::vec3(CurrentSize(p)));
        out.push_back({toWorld * model, CurrentColor(p)});
    }
}

void ParticleSystem::BuildScreenQuads(const glm::mat4& worldToScreen,
                                      std::vector<ParticleScreenVertex>& out) const {
    if (particles_.empty()) return;
    glm::mat4 toScreen = worldToScreen * SimulationToWorld();
    // The mapping may flatten depth, so only its in-plane scale counts.
    float scale = std::sqrt(std::abs(toScreen[0][0] * toScreen[1][1] - toScreen[0][1] * toScreen[1][0]));
    out.reserve(out.size() + particles_.size() * 4);
    for (const Particle& p : particles_) {
        glm::vec2 center(toScreen * glm::vec4(p.position, 1.0f));
        // At 100 pixels per unit the in-plane determinant is 10000 and the scale 100, so a
        // particle of size 1 gets a half width of 50 pixels.
        float half = 0.5f * CurrentSize(p) * scale;
        float c = std::cos(p.rotation), s = std::sin(p.rotation);
        glm::vec2 r = glm::vec2(c, s) * half, u = glm::vec2(-s, c) * half;
        glm::vec4 color = CurrentColor(p);
        out.push_back({center - r - u, {0.0f, 0.0f}, color});
        out.push_back({center + r - u, {1.0f, 0.0f}, color});
        out.push_back({center + r + u, {1.0f, 1.0f}, color});
        out.push_back({center - r + u, {0.0f, 1.0f}, color});
    }
}

} // namespace fe
