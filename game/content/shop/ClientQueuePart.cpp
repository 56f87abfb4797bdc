#include "game/content/shop/ClientQueuePart.h"

#include "game/shop/ClientQueueManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace frostova {

ClientQueuePart::Built ClientQueuePart::Build(fe::World& world) {
    return {world.CreateObject("ClientQueueManager")->AddComponent<ClientQueueManager>()};
}

} // namespace frostova
