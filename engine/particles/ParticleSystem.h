#pragma once
// A CPU particle system on a game object: emits particles from a shape at a rate and in bursts, moves
// them under gravity, bounces them off colliders and fades or grows them over their lifetime. The
// world's ParticleService steps every active system once a frame; the renderer asks for quads or mesh
// placements. Play, Pause, Stop and Clear also reach particle systems on child objects by default.
// Hiding the object (or disabling the component) stops and clears it: shown again, it starts afresh
// when played (or at once with playOnAwake).

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleColliders.h"
#include "engine/particles/ParticleCollision.h"
#include "engine/particles/ParticleCollisionModule.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/particles/ParticleShape.h"
#include "engine/particles/ParticleVertex.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace fe {

class ParticleSystem : public Component {
public:
    ParticleMain main;
    ParticleEmission emission;
    ParticleShape shape;
    ParticleCollision collision;
    SizeOverLifetime sizeOverLifetime;
    ColorOverLifetime colorOverLifetime;
    RotationOverLifetime rotationOverLifetime;
    SwayOverLifetime sway;
    ParticleRendering rendering;

    // A handle that keeps reaching this system's live collision settings.
    ParticleCollisionModule CollisionModule() { return ParticleCollisionModule(this); }

    // --- playback
    // Starts a new cycle unless already playing (a paused system resumes); a looping system with
    // prewarm starts one full cycle in.
    void Play(bool withChildren = true);
    // Freezes particles and emission where they are; Play resumes.
    void Pause(bool withChildren = true);
    // Ends emission; live particles run out their lives unless cleared.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes every live particle; the play state is unchanged.
    void Clear(bool withChildren = true);

    // Playing: started, not paused, not stopped, and (one-shot) still emitting or with live particles.
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    bool IsEmitting() const { return playing_ && emitting_ && !paused_; }
    // Anything left to simulate or draw.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    // The configured cycle length, seconds.
    float Duration() const { return main.duration; }
    // Seconds into the current cycle.
    float CycleTime() const { return time_; }

    const std::vector<Particle>& Particles() const { return particles_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    // Advances the simulation by dt seconds (the service calls it every frame).
    void Step(float dt);

    // --- rendering
    // Appends four world-space vertices per particle facing the camera of `view`; in alpha mode they
    // are ordered back to front.
    void BuildBillboards(const glm::mat4& view, std::vector<ParticleVertex>& out) const;
    // Appends one world placement per particle for mesh mode (back to front in alpha mode).
    void BuildMeshInstances(const glm::mat4& view, std::vector<ParticleInstance>& out) const;
    // For systems drawn on the interface (hearts, coins, emojis on a results screen): appends four
    // screen-aligned vertices per particle in the order the particles live. worldToScreen maps the
    // system's world space to screen pixels (origin bottom-left).
    void BuildScreenQuads(const glm::mat4& worldToScreen, std::vector<ParticleScreenVertex>& out) const;
    // Simulation space to world: the object's matrix for local space, identity for world space.
    glm::mat4 SimulationToWorld() const;
    // The world box every live particle's quad or mesh lies in; false (box untouched) with none alive.
    bool WorldBounds(glm::vec3& min, glm::vec3& max) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    void PlaySelf();
    void Prewarm();
    void Emit(float dt);
    void EmitSpan(float t0, float t1, float afterSpan);
    void EmitOne(float advance);
    void Integrate(Particle& p, float dt) const;
    glm::vec3 SwayOffset(const Particle& p, float age) const;
    float CycleLength() const;
    float CurrentSize(const Particle& p) const;
    glm::vec4 CurrentColor(const Particle& p) const;
    // Particle order for drawing: back to front in alpha mode, as stored otherwise.
    const std::vector<std::uint32_t>& DrawOrder(const glm::mat4& view) const;

    std::vector<Particle> particles_;
    RandomGenerator rng_{0};
    ParticleColliders colliders_;
    std::vector<int> firedCycles_; // per burst, cycles already fired in this cycle
    float time_ = 0.0f;
    float rateAccumulator_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;

    // Scratch of the draw-order sort, reused across frames.
    mutable std::vector<std::pair<float, std::uint32_t>> depthScratch_;
    mutable std::vector<std::uint32_t> orderScratch_;
    // Per-step values shared by every particle.
    glm::mat4 toSimulation_{1.0f};
    glm::mat4 toWorld_{1.0f};
    glm::vec3 gravity_{0.0f};
};

} // namespace fe
