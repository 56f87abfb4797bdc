#pragma once
// A reveal's hold on the hub's pull-up event: made once on start-up when the level has the reveal, and
// removed on destruction as it was made. The level has advanced by the time the scene unloads, so
// asking the level again could remove a subscription never made, or keep one that was.

#include "game/core/GameFlowManager.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace frostova {

class PullUpSubscription {
public:
    PullUpSubscription() = default;
    PullUpSubscription(const PullUpSubscription&) = delete;
    PullUpSubscription& operator=(const PullUpSubscription&) = delete;
    ~PullUpSubscription() { Remove(); }

    // Subscribes to the current hub, if there is one.
    template <class T>
    void Add(T* owner, void (T::*method)()) {
        Remove();
        hub_ = GameFlowManager::instance;
        if (hub_) connection_ = hub_->OnPullUpEvent.Subscribe(owner, method);
    }
    void Remove() {
        if (hub_ && connection_) hub_->OnPullUpEvent.Unsubscribe(connection_);
        hub_ = nullptr;
        connection_ = {};
    }

private:
    fe::Ref<GameFlowManager> hub_;
    fe::Connection connection_;
};

} // namespace frostova
