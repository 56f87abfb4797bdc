#pragma once
// Builds the shop's upgrades: every upgrade model in the set as an UpgradableItem (its model in the
// real and the preview material, a sparkle burst), and on the shop canvas the upgrade button with its
// red dot, the drag area with its hint hand, the price-tag holder and tag template, and the close
// button, bound to ShopUpgradeManager.

#include "engine/core/WorldFwd.h"

#include <vector>

namespace fe {
class Button;
class RectTransform;
class Transform;
} // namespace fe

namespace frostova {

class ShopUpgradeManager;
class UpgradableItem;

class ShopUpgradePart {
public:
    struct Built {
        ShopUpgradeManager* manager = nullptr;
        std::vector<UpgradableItem*> items; // in upgrade index order
        fe::Button* openButton = nullptr;
        fe::Button* closeButton = nullptr;
        fe::RectTransform* redDot = nullptr;
        fe::RectTransform* dragArea = nullptr;
        fe::RectTransform* hand = nullptr;
        fe::RectTransform* tagHolder = nullptr;
    };

    // `setRoot`: where the upgrade objects stand in the shop set.
    static Built Build(fe::World& world, fe::RectTransform& canvas, fe::Transform* setRoot);
};

} // namespace frostova
