/*
 * Holds the finger back until an order is known, then works through a small state machine for the
 * upgrade menu. Next resets the state when the shop instance changes, notes the queue and the
 * order, and then lets Upgrade propose the move for the current step. Made advances the step after
 * a move, so an unmade move is simply proposed again.
 */
#include "game/setup/autoplay/ShopRule.h"

#include "game/scoring/CurrencyManager.h"
#include "game/setup/autoplay/AutoplayContext.h"
#include "game/shop/ClientEntity.h"
#include "game/shop/ClientQueueManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopUpgradeManager.h"
#include "game/shop/UpgradableUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace frostova {

namespace {

constexpr glm::vec2 kDragOffset{-280.0f, 0.0f}; // canvas units: a turn to the left and back is enough
constexpr float kDragSeconds = 0.6f;

} // namespace

std::optional<AutoplayMove> ShopRule::Next(AutoplayContext& context) {
    ShopManager* shop = ShopManager::instance;
    if (!shop) return std::nullopt;
    // A different shop instance means a new visit, which gets its own log lines, its own upgrade
    // round and one subscription.
    if (visit_.Get() != shop) {
        visit_ = shop;
        queueLogged_ = orderLogged_ = false;
        step_ = Step::Open;
        // Heard as it happens, even while an earlier rule keeps the finger busy; the rule outlives
        // the shop and its event.
        shop->OnOrderPlacedEvent.Subscribe([this](ClientEntity* client) { NoteOrder(client); });
    }
    NoteQueue();
    if (!orderLogged_) return std::nullopt;
    return Upgrade(context);
}

// Besides logging the queue once a visit, this polls currentClient, which catches an order the
// subscription did not hear.
void ShopRule::NoteQueue() {
    ClientQueueManager* queue = ClientQueueManager::instance;
    if (!queue) return;
    if (!queueLogged_ && !queue->Clients().empty()) {
        std::string names;
        for (const auto& client : queue->Clients())
            if (client) names += (names.empty() ? "" : ", ") + client->gameObject()->Name();
        fe::Log::Info("autoplay: queue {}", names);
        queueLogged_ = true;
    }
    if (queue->currentClient) NoteOrder(queue->currentClient.Get());
}

// The event and the poll can both report the same order; the first one sets orderLogged_, which
// also opens the gate to Upgrade in Next.
void ShopRule::NoteOrder(ClientEntity* client) {
    if (orderLogged_ || !client) return;
    fe::Log::Info("autoplay: order placed by {}", client->gameObject()->Name());
    orderLogged_ = true;
}

std::optional<AutoplayMove> ShopRule::Upgrade(AutoplayContext& context) {
    ShopUpgradeManager* upgrades = ShopUpgradeManager::instance;
    if (!upgrades) return std::nullopt;
    switch (step_) {
    case Step::Open:
        // With no dot showing the step stays at Open, so a dot that lights up later in the visit
        // still starts the round.
        if (!upgrades->redDot || !upgrades->redDot->ActiveSelf()) return std::nullopt;
        return AutoplayMove::Tap("UpgradeButton");
    case Step::Drag:
        return AutoplayMove::Drag("DragArea", kDragOffset, kDragSeconds);
    case Step::Buy:
        if (auto index = AffordableTag(context)) {
            AutoplayMove move = AutoplayMove::Tap("PriceTag");
            move.index = *index;
            return move;
        }
        // The step is changed here without a move being made, so that Made, called for the close
        // tap below, goes from Close to Done.
        step_ = Step::Close; // nothing left that the cash covers
        [[fallthrough]];
    case Step::Close:
        return AutoplayMove::Tap("UpgradeCloseButton");
    case Step::Done:
        return std::nullopt;
    }
    return std::nullopt;
}

// Takes the first active tag in itemUIList order that the balance covers, without comparing
// prices. Its index is then counted over the widgets named PriceTag, skipping hidden ones: if the
// first of three is hidden and the third is wanted, the index is 1. Upgrade has checked the
// manager before calling.
std::optional<int> ShopRule::AffordableTag(AutoplayContext& context) const {
    ShopUpgradeManager* upgrades = ShopUpgradeManager::instance;
    int balance = CurrencyManager::instance ? CurrencyManager::instance->currencyAmount : 0;
    const UpgradableUI* cheapest = nullptr;
    for (const auto& tag : upgrades->itemUIList)
        if (tag && tag->gameObject()->ActiveSelf() && tag->price <= balance) {
            cheapest = tag.Get();
            break;
        }
    if (!cheapest) return std::nullopt;
    int index = 0;
    for (fe::RectTransform* widget : context.widgets.FindAll("PriceTag")) {
        if (!widget->gameObject()->ActiveInHierarchy()) continue;
        if (widget->gameObject() == cheapest->gameObject()) return index;
        ++index;
    }
    return std::nullopt;
}

void ShopRule::Made(const AutoplayMove&, AutoplayContext&) {
    switch (step_) {
    case Step::Open:
        step_ = Step::Drag;
        break;
    case Step::Drag:
        step_ = Step::Buy;
        break;
    // One purchase is enough: Buy leads to Close even if the cash would cover another.
    case Step::Buy:
        step_ = Step::Close;
        break;
    case Step::Close:
    case Step::Done:
        step_ = Step::Done;
        break;
    }
}

} // namespace frostova
