#pragma once
// Builds a whole cake model under a parent as the editor would lay it out: the root with its
// CakeEntity, CakeItem and camera anchors; the holder with the sponge body, the cream flow and the
// decoration holder; a mould per layout mould; and the two sticker anchors.

#include "game/content/decorating/CasePart.h"
#include "game/content/decorating/CreamFlowSystemPart.h"
#include "game/content/models/cakes/CakeLayout.h"

#include "engine/core/WorldFwd.h"

#include <vector>

namespace frostova {

class CakeBody;
class CakeEntity;
class CakeItem;
class CameraPointHolder;

class CakeEntityPart {
public:
    struct Built {
        CakeEntity* cake = nullptr;
        CakeItem* item = nullptr;
        CameraPointHolder* cameraPoints = nullptr;
        fe::GameObject* holder = nullptr;
        std::vector<CasePart::Built> moulds;
        CreamFlowSystemPart::Built flow;
        fe::Transform* stickerWait = nullptr; // stickerPos_01
        fe::Transform* stickerOn = nullptr;   // stickerPos_02
    };

    // The cake's shared stream material comes from the world's MaterialLibrary.
    static Built Build(fe::World& world, fe::Transform* parent, const CakeModel& model,
                       const CakeLayout& layout, const CakeBody& body, unsigned seed);

    // The sticker anchors scale a topping up by this much.
    static constexpr float StickerScale = 5.0f;
};

} // namespace frostova
