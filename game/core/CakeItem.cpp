/*
 * Copies authored values into the component and, on start, instantiates the current level's dress
 * prefab under decorationHolder.
 */
#include "game/core/CakeItem.h"

#include "game/core/CakeModel.h"
#include "game/core/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace frostova {

void CakeItem::Apply(const CakeItemData& data) {
    LayerCount = data.LayerCount;
    canHaveGlitter = data.canHaveGlitter;
}

void CakeItem::Start() {
    if (!GameManager::instance) return; // a cake model opened on its own
    const LevelData& level = GameManager::GetCurrentLevelData();
    // A level without a dress, or a model with no holder assigned, is passed over silently; an
    // unregistered prefab name is logged.
    if (!level.hasDress || !decorationHolder) return;
    fe::World& world = gameObject()->OwnerWorld();
    if (auto dress = world.Prefabs().Find(level.DessPrefab))
        world.Instantiate(*dress, decorationHolder.Get());
    else
        fe::Log::Error("dress model '{}' is not registered", level.DessPrefab);
}

} // namespace frostova
