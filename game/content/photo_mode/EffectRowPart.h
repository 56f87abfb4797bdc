#pragma once
// Builds the photo effect choice: the effect manager (on its own object, so it runs while its row is
// hidden) and the row of round effect buttons (`EffectItem0`..) filling the given rectangle, shrunk
// to fit its width. The effects themselves stand around the cake (PhotoEffectsPart); the scene links
// them to the manager.

#include "engine/core/WorldFwd.h"

namespace fe {
class RectTransform;
}

namespace frostova {

class PhotoModeEffectManager;

class EffectRowPart {
public:
    struct Built {
        PhotoModeEffectManager* manager = nullptr;
        fe::RectTransform* row = nullptr;
    };

    static Built Build(fe::World& world, fe::RectTransform& parent);
};

} // namespace frostova
