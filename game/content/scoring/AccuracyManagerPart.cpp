#include "game/content/scoring/AccuracyManagerPart.h"

#include "game/scoring/AccuracyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace frostova {

AccuracyManagerPart::Built AccuracyManagerPart::Build(fe::World& world) {
    return {world.CreateObject("AccuracyManager")->AddComponent<AccuracyManager>()};
}

} // namespace frostova
