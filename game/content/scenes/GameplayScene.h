#pragma once
// Builds the gameplay scene: the common-scene bootstrap, the game manager, the table set, the level's
// environment and the stage hub, and on the gameplay canvas the reference panel, the HUD and the
// results screen.

#include "game/content/models/sets/GameplaySet.h"
#include "game/content/photo_mode/EffectRowPart.h"
#include "game/content/photo_mode/PhotoEffectsPart.h"

#include "engine/core/WorldFwd.h"

namespace frostova {

class GameFlowManager;

class GameplayScene {
public:
    static void Build(fe::World& world);

    // Links between the scene's parts that tests building those parts need as well.
    static void LinkHub(GameFlowManager& hub, const GameplaySet::Built& set);
    static void LinkEffects(const EffectRowPart::Built& row, const PhotoEffectsPart::Built& effects);
};

} // namespace frostova
