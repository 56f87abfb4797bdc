#include "game/shop/ShopUpgradeManager.h"

#include "game/core/CommonStuff.h"
#include "game/core/Utility.h"
#include "game/scoring/CurrencyManager.h"
#include "game/services/AudioManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopPurchases.h"
#include "game/shop/UpgradableItem.h"
#include "game/shop/UpgradableUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SaveFile.h"
#include "engine/render/Camera.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasPlacement.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace frostova {

fe::Ref<ShopUpgradeManager> ShopUpgradeManager::instance;
fe::Event<bool> ShopUpgradeManager::OnUpgradeMenuVisible;

namespace {

void SetActive(const fe::Ref<fe::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

int Balance() {
    return CurrencyManager::instance ? CurrencyManager::instance->currencyAmount : 0;
}

void PlayPop() {
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
}

} // namespace

// --- start-up

void ShopUpgradeManager::Start() {
    if (itemUIHolder) itemUIHolder->gameObject()->SetActive(false);
    SetActive(dragUI, false);
    SetActive(handDrag, false);
    if (upgradeOpenButton) upgradeOpenButton->transform()->SetLocalScale(glm::vec3(0.0f));
    if (ShopManager::instance)
        ShopManager::instance->OnOrderPlacedEvent.Subscribe(this, &ShopUpgradeManager::OnOrderPlaced);
    purchasedIndices = LoadPurchases();
    for (std::size_t i = 0; i < Upgradables.size(); ++i)
        if (UpgradableItem* item = Upgradables[i].Item.Get())
            item->Initialize(static_cast<int>(i), IsPurchased(static_cast<int>(i)));
    SetActive(redDot, HasEnoughCashForUpgrade());
}

void ShopUpgradeManager::OnDestroy() {
    if (ShopManager::instance)
        ShopManager::instance->OnOrderPlacedEvent.Unsubscribe(this, &ShopUpgradeManager::OnOrderPlaced);
    // The pop-in waits 0.6 s and runs 0.3 s, so it can still be pending when the scene is left.
    if (upgradeOpenButton)
        if (auto* tweens = gameObject()->OwnerWorld().FindService<fe::TweenManager>())
            tweens->KillTarget(upgradeOpenButton->transform());
}

void ShopUpgradeManager::OnOrderPlaced(ClientEntity*) {
    if (!upgradeOpenButton) return;
    fe::TweenScale(upgradeOpenButton->transform(), 1.0f, 0.3f).SetEase(fe::Ease::OutBack).SetDelay(0.6f);
}

// A purchase cut short is finished first. Ids outside the list or bought twice would count as
// upgrades that do not exist: they are dropped and the file as it was is kept aside.
std::vector<int> ShopUpgradeManager::LoadPurchases() const {
    fe::SaveFile save = fe::SaveFile::InDataFolder();
    const std::vector<int> saved = ShopPurchases::Reconcile(
        gameObject()->OwnerWorld().Service<fe::Prefs>(), save, saveKey, static_cast<int>(Upgradables.size()));
    std::vector<int> kept;
    for (int index : saved) {
        bool known = index >= 0 && index < static_cast<int>(Upgradables.size());
        if (known && std::find(kept.begin(), kept.end(), index) == kept.end()) kept.push_back(index);
    }
    if (kept.size() != saved.size()) {
        fe::Log::Error(
            "{}: {} of its {} upgrade ids name no upgrade or repeat one; dropped, the file kept as {}",
            saveKey, saved.size() - kept.size(), saved.size(),
            save.SaveKeepingOldAside(saveKey, kept).string());
    }
    return kept;
}

bool ShopUpgradeManager::IsPurchased(int index) const {
    return std::find(purchasedIndices.begin(), purchasedIndices.end(), index) != purchasedIndices.end();
}

bool ShopUpgradeManager::HasEnoughCashForUpgrade() const {
    // Equal counts stand for "everything bought", which relies on each index being stored once.
    if (Upgradables.empty() || purchasedIndices.size() == Upgradables.size()) return false;
    // With prices 100 and 300, the first bought and a balance of 200, the only candidate costs
    // more than the balance and the result is false.
    for (std::size_t i = 0; i < Upgradables.size(); ++i)
        if (!IsPurchased(static_cast<int>(i)) && Upgradables[i].price <= Balance()) return true;
    return false;
}

// --- the menu

void ShopUpgradeManager::OnUpgradeMenuShow() {
    PlayPop();
    isUpgradeMenuOpen = true;
    SetActive(mainCanvas, false);
    SetActive(upgradeOpenButton, false);
    SetActive(upgradeCloseButton, true);
    if (!isItemUIInitialized) CreateItemUIs();
    if (itemUIHolder) itemUIHolder->gameObject()->SetActive(true);
    SetActive(dragUI, true);
    // OnUpgradeMenuHide steps by the same amount with the opposite sign; change both together or
    // the view drifts with each visit.
    StepFieldOfView(10.0f);
    OnUpgradeMenuVisible.Raise(true);
    if (CommonStuff::instance) CommonStuff::instance->ToggleTopHolder(false, true);
    SetActive(handDrag, true);
    PlaceItemUIs(); // in place on the frame they first show
}

void ShopUpgradeManager::OnUpgradeMenuHide() {
    SetActive(handDrag, false);
    // The dot is worked out again here because purchases made in the menu change both the balance
    // and what is left to buy.
    SetActive(redDot, HasEnoughCashForUpgrade());
    PlayPop();
    isUpgradeMenuOpen = false;
    SetActive(mainCanvas, true);
    SetActive(upgradeOpenButton, true);
    SetActive(upgradeCloseButton, false);
    if (itemUIHolder) itemUIHolder->gameObject()->SetActive(false);
    SetActive(dragUI, false);
    if (camHolder) fe::TweenRotate(camHolder.Get(), glm::vec3(0.0f), 0.3f, fe::RotateMode::Shortest);
    // Reset at once, while the holder is still easing back, so the next drag counts from the
    // straight view.
    rotationY = 0.0f;
    StepFieldOfView(-10.0f);
    OnUpgradeMenuVisible.Raise(false);
    if (CommonStuff::instance) CommonStuff::instance->ToggleTopHolder(true, true);
}

void ShopUpgradeManager::StepFieldOfView(float degrees) {
    fe::Camera* camera = ShopCamera();
    if (!camera) return;
    // A step still running is finished first: read mid-way, two quick steps would not cancel out.
    Utility::KillTween(fovTween_, true);
    // From 60 degrees, opening aims at 70. Closing at once first completes that to 70, then aims
    // at 60; reading 64 mid-way would have ended at 54.
    fovTween_ = fe::TweenFieldOfView(camera, camera->FieldOfView() + degrees, 0.3f);
}

void ShopUpgradeManager::CreateItemUIs() {
    // Returning here leaves isItemUIInitialized false, so the next opening tries again.
    if (purchasedIndices.size() == Upgradables.size() || !itemUIPrefab || !itemUIHolder) return;
    fe::World& world = gameObject()->OwnerWorld();
    for (std::size_t i = 0; i < Upgradables.size(); ++i) {
        if (IsPurchased(static_cast<int>(i))) continue;
        fe::GameObject* tag = world.Instantiate(itemUIPrefab, itemUIHolder.Get());
        auto* ui = tag ? tag->GetComponent<UpgradableUI>() : nullptr;
        if (!ui) continue;
        itemUIList.push_back(ui);
        ui->Initialize(static_cast<int>(i), Upgradables[i].price);
    }
    // From now on the same tags are reused; a bought one hides itself rather than leaving
    // itemUIList.
    isItemUIInitialized = true;
}

void ShopUpgradeManager::LateUpdate() {
    if (isUpgradeMenuOpen) PlaceItemUIs();
}

// Projects each item's offset position through the current camera matrix. It runs in LateUpdate,
// after the frame's Update calls, so the tags follow the drag and the field of view tween.
void ShopUpgradeManager::PlaceItemUIs() {
    fe::Camera* camera = ShopCamera();
    if (!camera) return;
    glm::vec2 screen = gameObject()->OwnerWorld().Service<fe::Input>().ScreenSize();
    glm::mat4 viewProjection = camera->ViewProjection();
    for (const fe::Ref<UpgradableUI>& tag : itemUIList) {
        if (!tag || tag->index < 0 || tag->index >= static_cast<int>(Upgradables.size())) continue;
        UpgradableItem* item = Upgradables[static_cast<std::size_t>(tag->index)].Item.Get();
        auto* rect = dynamic_cast<fe::RectTransform*>(tag->transform());
        if (!item || !rect) continue;
        // The offset is added along the world axes, so it does not turn or scale with the item.
        glm::vec3 at = item->transform()->Position() + glm::vec3(item->uiOffsetX, item->uiOffsetY, 0.0f);
        fe::CanvasPlacement::PlaceOver(*rect, viewProjection, screen, at);
    }
}

// --- purchase

void ShopUpgradeManager::OnClickPurchase(int index) {
    PlayPop();
    const Upgradable& upgrade = Upgradables[static_cast<std::size_t>(index)];
    if (upgrade.Item) upgrade.Item->Unlock();
    purchasedIndices.push_back(index);
    if (ShopManager::instance) ShopManager::instance->ReduceMoneyText(upgrade.price);
    if (CurrencyManager::instance) CurrencyManager::instance->RemoveCash(upgrade.price);
    ShopPurchases::Commit(gameObject()->OwnerWorld().Service<fe::Prefs>(), fe::SaveFile::InDataFolder(),
                          saveKey, purchasedIndices);
    for (const fe::Ref<UpgradableUI>& tag : itemUIList)
        if (tag) tag->SetupUI();
}

// --- turning the view

fe::Camera* ShopUpgradeManager::ShopCamera() const {
    return ShopManager::instance ? ShopManager::instance->MainCamera.Get() : nullptr;
}

glm::vec2 ShopUpgradeManager::ToViewport(glm::vec2 screen) const {
    if (fe::Camera* camera = ShopCamera()) return glm::vec2(camera->ScreenToViewportPoint({screen, 0.0f}));
    return screen;
}

void ShopUpgradeManager::OnPointerDown(const fe::PointerEventData& pointer) {
    SetActive(handDrag, false);
    // Gives OnDrag its starting point; without it the first move would be measured from the end of
    // the previous drag and the view would jump.
    previousDragPos = ToViewport(pointer.position);
}

void ShopUpgradeManager::OnDrag(const fe::PointerEventData& pointer) {
    glm::vec2 p = ToViewport(pointer.position);
    // Dragging left by 0.1 viewport units adds 4 degrees: 2 becomes 6, while 5 becomes 9 and is
    // clamped to 7.
    rotationY = std::clamp(rotationY + (previousDragPos.x - p.x) * 40.0f, -7.0f, 7.0f);
    if (camHolder) camHolder->SetEulerAngles({0.0f, rotationY, 0.0f});
    // Updated even when the angle is clamped, so reversing the drag turns the view back
    // immediately.
    previousDragPos = p;
}

} // namespace frostova
