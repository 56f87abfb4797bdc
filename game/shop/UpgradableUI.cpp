/*
 * Fills a price tag, colours it by affordability and guards the purchase. ShopUpgradeManager
 * initializes it and calls SetupUI again after each purchase; a tap is checked here and then
 * handed back to the manager.
 */
#include "game/shop/UpgradableUI.h"

#include "game/core/Utility.h"
#include "game/scoring/CurrencyManager.h"
#include "game/services/AudioManager.h"
#include "game/shop/ShopUpgradeManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace frostova {

namespace {

int Balance() {
    return CurrencyManager::instance ? CurrencyManager::instance->currencyAmount : 0;
}

} // namespace

void UpgradableUI::Initialize(int _index, int _price) {
    index = _index;
    price = _price;
    if (priceText) priceText->SetText(Utility::FormatN0(price));
    SetupUI();
}

void UpgradableUI::SetupUI() {
    // A balance equal to the price counts as affordable, as it does in OnClickPurchase.
    if (bgImg) bgImg->SetSprite(Balance() < price ? defaultSprite : availableSprite);
}

void UpgradableUI::OnClickPurchase() {
    ShopUpgradeManager* upgrades = ShopUpgradeManager::instance;
    if (!upgrades || index < 0 || index >= static_cast<int>(upgrades->Upgradables.size())) return;
    // The price is read from the manager's list, the same entry the purchase will debit.
    if (Balance() < upgrades->Upgradables[static_cast<std::size_t>(index)].price) {
        if (AudioManager::instance) AudioManager::instance->PlayNegativeSound();
        return;
    }
    upgrades->OnClickPurchase(index);
    gameObject()->SetActive(false);
    if (AudioManager::instance) AudioManager::instance->PlayUpgradeSound();
}

} // namespace frostova
