#pragma once
// The shop's upgrade menu: after the order an upgrade button pops in (with a red dot when something is
// affordable); the menu widens the view, shows the objects not yet bought as previews with price tags
// over them and lets the player turn the view a little by dragging. Purchases are saved as the list of
// bought indices in "shopPurchase.txt".

#include "game/core/Singleton.h"
#include "game/shop/Upgradable.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace fe {
class Camera;
class GameObject;
class Transform;
struct PointerEventData;
} // namespace fe

namespace frostova {

class ClientEntity;
class UpgradableUI;

class ShopUpgradeManager : public fe::Component {
public:
    static fe::Ref<ShopUpgradeManager> instance;

    fe::Ref<fe::Transform> camHolder; // the camera's parent, turned by dragging
    fe::Ref<fe::GameObject> upgradeOpenButton;
    fe::Ref<fe::GameObject> upgradeCloseButton;
    fe::Ref<fe::GameObject> mainCanvas; // the shop's main interface
    fe::Ref<fe::GameObject> dragUI;
    fe::Ref<fe::GameObject> redDot;
    fe::Ref<fe::GameObject> handDrag;
    std::vector<Upgradable> Upgradables;
    fe::Prefab itemUIPrefab; // a price tag carrying an UpgradableUI
    fe::Ref<fe::Transform> itemUIHolder;
    std::vector<fe::Ref<UpgradableUI>> itemUIList;
    // True when the menu opens, false when it closes. Static: items of an earlier visit are gone and
    // must never hear it, so every item leaves it when destroyed.
    static fe::Event<bool> OnUpgradeMenuVisible;
    bool isUpgradeMenuOpen = false;
    bool isItemUIInitialized = false;
    std::string saveKey = "shopPurchase.txt";
    std::vector<int> purchasedIndices; // in purchase order
    glm::vec2 previousDragPos{0.0f};   // viewport units
    float rotationY = 0.0f;            // degrees, within -7 to 7

    // Bound to the upgrade button and the close button.
    void OnUpgradeMenuShow();
    void OnUpgradeMenuHide();
    // A tag's purchase, after its balance test.
    void OnClickPurchase(int index);
    // Bound to the drag area's pointer-down and drag.
    void OnPointerDown(const fe::PointerEventData& pointer);
    void OnDrag(const fe::PointerEventData& pointer);

protected:
    void Awake() override { Singleton::Claim(instance, this, Singleton::Kind::LastWins); }
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnOrderPlaced(ClientEntity* ce);
    bool HasEnoughCashForUpgrade() const;
    std::vector<int> LoadPurchases() const;
    bool IsPurchased(int index) const;
    void CreateItemUIs();
    void PlaceItemUIs();
    void StepFieldOfView(float degrees);
    fe::Camera* ShopCamera() const;
    glm::vec2 ToViewport(glm::vec2 screen) const;

    fe::Tween fovTween_;
};

} // namespace frostova
