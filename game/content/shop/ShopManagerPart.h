#pragma once
// Builds the shop controller and its widgets on the shop canvas: the main interface (the order frame
// with its picture and arrow, the start button bound to ShopManager::OnClickStart) and, outside it so
// it stays in sight while the upgrade menu hides the main interface, the cash chip.

#include "engine/core/WorldFwd.h"

namespace fe {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace fe

namespace frostova {

class ShopManager;

class ShopManagerPart {
public:
    struct Built {
        ShopManager* manager = nullptr;
        fe::RectTransform* mainCanvas = nullptr;
        fe::RectTransform* thumbnailHolder = nullptr;
        fe::Image* thumbnailImg = nullptr;
        fe::RectTransform* thumbnailArrow = nullptr;
        fe::Button* startButton = nullptr;
        fe::RectTransform* cashChip = nullptr;
        fe::Text* moneyText = nullptr;
    };

    static Built Build(fe::World& world, fe::RectTransform& canvas);
};

} // namespace frostova
