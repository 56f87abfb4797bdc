/*
 * Makes one forwarding listener per request and keeps it in a list owned by the service, so the
 * reference handed out stays valid until the service is destroyed. Each of the four answers goes
 * to the manager's method of the same name, or is dropped when the manager reference is null.
 */
#include "game/services/TrackingAnswerRelays.h"

#include "game/services/AnalyticsManager.h"

namespace frostova {

class TrackingAnswerRelays::Relay final : public fe::GameAnalyticsAttListener {
public:
    explicit Relay(fe::Ref<AnalyticsManager> manager) : manager_(std::move(manager)) {}

    void GameAnalyticsATTListenerNotDetermined() override {
        if (manager_) manager_->GameAnalyticsATTListenerNotDetermined();
    }
    void GameAnalyticsATTListenerRestricted() override {
        if (manager_) manager_->GameAnalyticsATTListenerRestricted();
    }
    void GameAnalyticsATTListenerDenied() override {
        if (manager_) manager_->GameAnalyticsATTListenerDenied();
    }
    void GameAnalyticsATTListenerAuthorized() override {
        if (manager_) manager_->GameAnalyticsATTListenerAuthorized();
    }

private:
    fe::Ref<AnalyticsManager> manager_;
};

TrackingAnswerRelays::TrackingAnswerRelays(fe::World&) {}

// Defined here because destroying the unique_ptrs needs the complete Relay type, which the header
// only declares.
TrackingAnswerRelays::~TrackingAnswerRelays() = default;

fe::GameAnalyticsAttListener& TrackingAnswerRelays::RelayTo(fe::Ref<AnalyticsManager> manager) {
    // The list may move its pointers as it grows, but the relays themselves stay put, so
    // references returned earlier still hold.
    relays_.push_back(std::make_unique<Relay>(std::move(manager)));
    return *relays_.back();
}

} // namespace frostova
