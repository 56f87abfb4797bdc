/*
 * Stores events for tests to inspect and parks the tracking listener until AnswerTracking picks
 * one of its four callbacks. Events of both kinds take their order number from
 * NextAnalyticsCallOrder, so a test can tell how progressions and designs interleaved although
 * they sit in separate vectors.
 */
#include "engine/platform/analytics/RecordingGameAnalytics.h"

#include "engine/platform/analytics/AnalyticsCallOrder.h"

#include <utility>

namespace fe {

void RecordingGameAnalytics::RequestTrackingAuthorization(
    std::shared_ptr<GameAnalyticsAttListener> listener) {
    ++trackingRequests;
    // One listener is held at a time: a second request before the answer replaces the first, which
    // then gets no call, though both are counted.
    listener_ = std::move(listener);
}

void RecordingGameAnalytics::NewProgressionEvent(GaProgressionStatus status,
                                                 const std::string& progression01) {
    progressions.push_back({status, progression01, std::nullopt, NextAnalyticsCallOrder()});
}

void RecordingGameAnalytics::NewProgressionEvent(GaProgressionStatus status, const std::string& progression01,
                                                 const std::string& progression02) {
    progressions.push_back({status, progression01, progression02, NextAnalyticsCallOrder()});
}

void RecordingGameAnalytics::NewDesignEvent(const std::string& eventId) {
    designs.push_back({eventId, NextAnalyticsCallOrder()});
}

bool RecordingGameAnalytics::AnswerTracking(TrackingAnswer answer) {
    if (!listener_) return false;
    // Emptying the member first lets the callback make a new request without it being wiped
    // afterwards. The local pointer keeps the listener alive during the call.
    std::shared_ptr<GameAnalyticsAttListener> listener = std::exchange(listener_, nullptr);
    switch (answer) {
    case TrackingAnswer::NotDetermined:
        listener->GameAnalyticsATTListenerNotDetermined();
        break;
    case TrackingAnswer::Restricted:
        listener->GameAnalyticsATTListenerRestricted();
        break;
    case TrackingAnswer::Denied:
        listener->GameAnalyticsATTListenerDenied();
        break;
    case TrackingAnswer::Authorized:
        listener->GameAnalyticsATTListenerAuthorized();
        break;
    }
    return true;
}

} // namespace fe
