#pragma once
// The shop visit: waits for the order (logging the queue, front first, and who placed the order), then,
// when the upgrade button's red dot says something is affordable, opens the upgrade menu, drags the
// view, buys the first affordable upgrade and closes the menu again: one purchase a visit, before
// start. The upgrade button pops in just after start, well inside the autoplay's pause, so this rule
// (asked first) takes the finger before start is tapped.

#include "game/setup/autoplay/AutoplayRule.h"

#include "engine/core/Ref.h"

namespace frostova {

class ClientEntity;
class ShopManager;

class ShopRule : public AutoplayRule {
public:
    std::optional<AutoplayMove> Next(AutoplayContext& context) override;
    void Made(const AutoplayMove& move, AutoplayContext& context) override;

private:
    enum class Step { Open, Drag, Buy, Close, Done };

    void NoteQueue();
    void NoteOrder(ClientEntity* client);
    std::optional<AutoplayMove> Upgrade(AutoplayContext& context);
    // The first affordable price tag, as an index among the shown tags in screen order.
    std::optional<int> AffordableTag(AutoplayContext& context) const;

    fe::Ref<ShopManager> visit_;
    bool queueLogged_ = false;
    bool orderLogged_ = false;
    Step step_ = Step::Open;
};

} // namespace frostova
