#pragma once
// Desktop GameAnalytics: needs no tracking permission; each call becomes an outbox line.

#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/analytics/AnalyticsOutbox.h"
#include "engine/platform/analytics/GameAnalyticsPort.h"

#include <memory>

namespace fe {

class OutboxGameAnalytics : public GameAnalyticsPort {
public:
    OutboxGameAnalytics(std::shared_ptr<AnalyticsOutbox> outbox, MainThreadDispatcher& dispatcher);

    bool NeedsTrackingAuthorization() const override { return false; }
    // Answered "restricted" on the next frame: a desktop has no tracking permission to grant.
    void RequestTrackingAuthorization(std::shared_ptr<GameAnalyticsAttListener> listener) override;
    void Initialize() override;
    void NewProgressionEvent(GaProgressionStatus status, const std::string& progression01) override;
    void NewProgressionEvent(GaProgressionStatus status, const std::string& progression01,
                             const std::string& progression02) override;
    void NewDesignEvent(const std::string& eventId) override;

private:
    std::shared_ptr<AnalyticsOutbox> outbox_;
    MainThreadDispatcher& dispatcher_;
};

} // namespace fe
