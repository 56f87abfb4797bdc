#include "game/content/decorating/StickerEntityPart.h"

#include "game/content/models/toppings/Toppings.h"
#include "game/decorating/StickerEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/SphereCollider.h"
#include "engine/core/World.h"

namespace frostova {

StickerEntityPart::Built StickerEntityPart::Build(fe::World& world, fe::Transform* parent,
                                                  const std::string& name, int index) {
    Built built;
    fe::GameObject* root = world.CreateObject(name, parent);
    built.sticker = root->AddComponent<StickerEntity>();
    built.collider = root->AddComponent<fe::SphereCollider>();
    float height = Toppings::Height(name);
    // For a height of 1 the centre is at 0.5 and the radius is 0.6, so the sphere reaches 0.1 past
    // both the base and the tip.
    built.collider->center = {0.0f, height * 0.5f, 0.0f};
    built.collider->radius = height * 0.6f;
    built.holder = world.CreateObject("Body", root->transform())->transform();
    Toppings::Build(world, built.holder, name);

    // links
    built.sticker->index = index;
    built.sticker->holder = built.holder;
    return built;
}

} // namespace frostova
