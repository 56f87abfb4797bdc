#pragma once
// Builds a sticker (topping) template: the root with its StickerEntity and collider, and the topping's
// body under its own holder, which is what bobs and is switched on and off.

#include "engine/core/WorldFwd.h"

#include <string>

namespace fe {
class SphereCollider;
}

namespace frostova {

class StickerEntity;

class StickerEntityPart {
public:
    struct Built {
        StickerEntity* sticker = nullptr;
        fe::Transform* holder = nullptr;
        fe::SphereCollider* collider = nullptr;
    };

    // `index`: the sticker's number in the catalogue.
    static Built Build(fe::World& world, fe::Transform* parent, const std::string& name, int index);
};

} // namespace frostova
