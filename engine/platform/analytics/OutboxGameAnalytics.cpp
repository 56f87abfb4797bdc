/*
 * Records each call as one outbox entry under the service name "gameanalytics", with the call's
 * arguments as JSON fields. A tracking request is also answered, through the dispatcher after its
 * entry is appended.
 */
#include "engine/platform/analytics/OutboxGameAnalytics.h"

namespace fe {

namespace {
constexpr const char* kService = "gameanalytics";
}

OutboxGameAnalytics::OutboxGameAnalytics(std::shared_ptr<AnalyticsOutbox> outbox,
                                         MainThreadDispatcher& dispatcher)
    : outbox_(std::move(outbox)), dispatcher_(dispatcher) {}

void OutboxGameAnalytics::RequestTrackingAuthorization(std::shared_ptr<GameAnalyticsAttListener> listener) {
    outbox_->Append(kService, "RequestTrackingAuthorization");
    // The lambda shares ownership of the listener, which keeps it alive until the answer arrives.
    // It is called without a check, so callers must pass a non-null one.
    dispatcher_.Post([listener = std::move(listener)] { listener->GameAnalyticsATTListenerRestricted(); });
}

void OutboxGameAnalytics::Initialize() {
    outbox_->Append(kService, "Initialize");
}

void OutboxGameAnalytics::NewProgressionEvent(GaProgressionStatus status, const std::string& progression01) {
    // The entry holds the enumerator's number, so reordering GaProgressionStatus changes what
    // written entries mean.
    outbox_->Append(kService, "NewProgressionEvent",
                    {{"status", static_cast<int>(status)}, {"progression01", progression01}});
}

void OutboxGameAnalytics::NewProgressionEvent(GaProgressionStatus status, const std::string& progression01,
                                              const std::string& progression02) {
    // The "progression02" field appears only through this overload, even when its string is empty.
    outbox_->Append(kService, "NewProgressionEvent",
                    {{"status", static_cast<int>(status)},
                     {"progression01", progression01},
                     {"progression02", progression02}});
}

void OutboxGameAnalytics::NewDesignEvent(const std::string& eventId) {
    outbox_->Append(kService, "NewDesignEvent", {{"eventId", eventId}});
}

} // namespace fe
