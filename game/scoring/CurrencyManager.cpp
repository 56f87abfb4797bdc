#include "game/scoring/CurrencyManager.h"

#include "game/core/Singleton.h"
#include "game/core/StoredCount.h"
#include "game/scoring/AccuracyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"

namespace frostova {

fe::Ref<CurrencyManager> CurrencyManager::instance;

void CurrencyManager::Awake() {
    Singleton::Claim(instance, this, Singleton::Kind::FirstWinsCopyDestroyed);
    // A losing copy reads it too, as it did before it was destroyed.
    currencyAmount = StoredCount::Read(gameObject()->OwnerWorld().Service<fe::Prefs>(), currencyKey);
}

int CurrencyManager::GetPaymentAmount() const {
    int stars = AccuracyManager::starCount;
    if (stars < 1 || stars > static_cast<int>(cashAmountForOrder.size())) return 0;
    // Stars count from 1 and entries from 0: 3 stars read entry 2, which is 100 by default.
    return cashAmountForOrder[static_cast<std::size_t>(stars - 1)];
}

void CurrencyManager::AddCash() {
    IncreamentCash(GetPaymentAmount());
}

void CurrencyManager::IncreamentCash(int amount) {
    currencyAmount = StoredCount::Add(currencyAmount, amount);
    Store();
    fe::Log::Info("Cash added: {}: Current amount: {}", amount, currencyAmount);
}

void CurrencyManager::RemoveCash(int amount) {
    currencyAmount -= amount;
    Store();
    fe::Log::Info("Cash reduced: {}: Current amount: {}", amount, currencyAmount);
}

void CurrencyManager::Store() {
    gameObject()->OwnerWorld().Service<fe::Prefs>().SetInt(currencyKey, currencyAmount);
}

} // namespace frostova
