#include "game/content/scoring/CurrencyManagerPart.h"

#include "game/scoring/CurrencyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace frostova {

CurrencyManagerPart::Built CurrencyManagerPart::Build(fe::World& world) {
    return {world.CreateObject("CurrencyManager")->AddComponent<CurrencyManager>()};
}

} // namespace frostova
