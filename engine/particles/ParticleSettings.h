#pragma once
// The settings of a particle system, grouped the way effects are authored: main (timing and start
// values), emission, over-lifetime changes and rendering. Plain data: content code sets the fields
// directly, and the ones the game changes at run time (burst counts, start colour, prewarm) may be
// changed while the system plays.

#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/particles/MinMax.h"
#include "engine/particles/MinMaxGradient.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace fe {

class Material;    // a renderer material (tints the particles)
class Mesh;        // a renderer mesh (mesh particles)
struct PixelImage; // the sprite of billboard particles

enum class SimulationSpace { Local, World };
enum class ParticleBlendMode { Alpha, Additive };
enum class ParticleRenderMode { Billboard, Mesh };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleMain {
    float duration = 5.0f; // one cycle, seconds (at least 0.05 when simulated)
    bool looping = true;
    bool prewarm = false; // a looping system starts as if one full cycle had already run
    MinMax startLifetime = 5.0f;
    MinMax startSpeed = 5.0f;
    MinMax startSize = 1.0f;
    MinMax startRotation = 0.0f; // degrees
    MinMaxGradient startColor;
    float gravityModifier = 0.0f; // multiples of 9.81 units/s² along world -y
    // Local: particles move and scale with the object. World: they stay where they were born.
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    bool playOnAwake = false; // play whenever the object becomes active
    // Fixed: every fresh Play repeats the same particles. Unset: a seed drawn from the world's generator.
    std::optional<std::uint32_t> randomSeed;
};

struct ParticleBurst {
    float time = 0.0f; // seconds into the cycle
    int count = 30;
    int cycles = 1;
    float interval = 0.01f; // between cycles
    float probability = 1.0f;
};

struct ParticleEmission {
    bool enabled = true;
    float rateOverTime = 10.0f; // particles per second
    std::vector<ParticleBurst> bursts;
};

struct SizeOverLifetime {
    bool enabled = false;
    Curve size; // multiplier of the start size over normalised age 0..1
};

struct ColorOverLifetime {
    bool enabled = false;
    Gradient color; // multiplies the start colour over normalised age 0..1
};

struct RotationOverLifetime {
    bool enabled = false;
    MinMax angularVelocity = 45.0f; // degrees per second, picked per particle
};

// A side-to-side drift on top of a particle's own motion (hearts swaying as they rise, bubbles
// wobbling): a sine offset with its own phase and frequency per particle. z swings a quarter turn
// behind x, so the two together trace an ellipse around the particle's straight path.
struct SwayOverLifetime {
    bool enabled = false;
    glm::vec3 amplitude{0.0f}; // peak offset along each axis of the simulation space
    MinMax frequency = 0.5f;   // swings per second, picked per particle
};

struct ParticleRendering {
    ParticleRenderMode mode = ParticleRenderMode::Billboard;
    ParticleBlendMode blend = ParticleBlendMode::Alpha;
    std::shared_ptr<const PixelImage> texture; // none: ParticleSprite::SoftDot()
    std::shared_ptr<Mesh> mesh;                // mesh mode: a mesh about one unit across
    // A coarser mesh drawn instead while the system's largest particle spans fewer than
    // `farBelowPixels` pixels of the target.
    std::shared_ptr<Mesh> farMesh;
    float farBelowPixels = 0.0f;
    // Optional and usually shared: its "_Color" multiplies every particle's colour, so recolouring the
    // material recolours every system that wears it.
    std::shared_ptr<Material> material;
    glm::vec3 meshAxis{0.0f}; // mesh spin axis; zero picks a random axis per particle
    int sortingOrder = 0;     // among transparent systems, lower draws first
    bool onOverlay = false;   // drawn over the interface (ParticleOverlay), not by the cameras
};

} // namespace fe
