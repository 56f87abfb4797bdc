#pragma once
// Pouring cream as the metaball feature draws it: a thin jet from the spout plus a falling train of
// soft blobs around it and a mound of blobs where it lands, all on the "Metaball" layer. The blobs
// are alpha-blended soft dots, so each adds coverage to the layer target (additive ones would add
// none), and sized so that neighbours fuse. Anything that pours cream can build it under its spout.

#include "engine/core/WorldFwd.h"

#include <glm/vec4.hpp>

namespace fe {
class MeshRenderer;
class ParticleSystem;
} // namespace fe

namespace frostova {

class PourBlobs {
public:
    struct Built {
        fe::MeshRenderer* jet = nullptr;
        fe::ParticleSystem* stream = nullptr; // the falling blobs
        fe::ParticleSystem* mound = nullptr;  // where the cream lands
    };

    // Blob size in scene units: a blob's visible disc is about half of it across.
    static constexpr float BlobSize = 0.34f;

    // Pours straight down from `spout` for `drop` units; playing at once, already flowing.
    static Built Build(fe::World& world, fe::Transform* spout, glm::vec4 color, float drop);
    // The look every cream blob shares: alpha-blended soft dots of `color` on the metaball layer.
    static void Style(fe::ParticleSystem& system, glm::vec4 color, float size);
};

} // namespace frostova
