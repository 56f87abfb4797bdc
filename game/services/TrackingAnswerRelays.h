#pragma once
// GameAnalytics holds its tracking listener by reference until it answers, which may be after the
// analytics manager that asked is gone. Each request gets a relay that lives as long as the world and
// passes the answer on only while its manager is alive.

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/platform/analytics/GameAnalyticsPort.h"

#include <memory>
#include <vector>

namespace frostova {

class AnalyticsManager;

class TrackingAnswerRelays final : public fe::WorldService {
public:
    explicit TrackingAnswerRelays(fe::World& world);
    ~TrackingAnswerRelays() override;

    // A listener for one request, answering to `manager` while it lives.
    fe::GameAnalyticsAttListener& RelayTo(fe::Ref<AnalyticsManager> manager);

private:
    class Relay;
    std::vector<std::unique_ptr<Relay>> relays_;
};

} // namespace frostova
