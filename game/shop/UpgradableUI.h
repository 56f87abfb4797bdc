#pragma once
// One price tag of the upgrade menu: the price over a background that tells whether the balance covers
// it. Tapping it buys the upgrade, or plays the negative sound when the cash is short.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace fe {
class Image;
class Text;
struct Sprite;
} // namespace fe

namespace frostova {

class UpgradableUI : public fe::Component {
public:
    int index = 0;
    fe::Ref<fe::Image> bgImg;
    std::shared_ptr<fe::Sprite> defaultSprite;   // not affordable
    std::shared_ptr<fe::Sprite> availableSprite; // affordable
    fe::Ref<fe::Text> priceText;
    int price = 0;

    void Initialize(int _index, int _price);
    void SetupUI();
    // Bound to the tag's button.
    void OnClickPurchase();
};

} // namespace frostova
