#pragma once
// One photo effect as the editor lists it: a particle system placed around the cake (its object is
// shown only while the effect is chosen) and the picture on its button.

#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace frostova {

struct Effect {
    std::string title; // nothing displays it
    fe::Ref<fe::ParticleSystem> effectParticle;
    std::shared_ptr<fe::Sprite> thumbnail;
};

} // namespace frostova
