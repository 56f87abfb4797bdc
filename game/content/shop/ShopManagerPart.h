#pragma once
// Builds the shop controller and its widgets on the shop canvas: the order thumbnail's frame and the
// start button, bound to ShopManager::OnClickStart.

#include "engine/core/World.h"

namespace fe {
class Button;
class RectTransform;
} // namespace fe

namespace frostova {

class ShopManager;

class ShopManagerPart {
public:
    struct Built {
        ShopManager* manager = nullptr;
        fe::RectTransform* thumbnailHolder = nullptr;
        fe::Button* startButton = nullptr;
    };

    static Built Build(fe::World& world, fe::RectTransform& canvas);
};

} // namespace frostova
