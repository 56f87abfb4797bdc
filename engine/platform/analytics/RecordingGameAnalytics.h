/*
 * Declares a test double whose public fields are both its settings and its record. A test sets
 * needsTrackingAuthorization, runs the code under test, answers a pending request, then reads the
 * counters and event lists.
 */
#pragma once
// GameAnalytics port for tests: records calls; a tracking request waits until the test answers it.

#include "engine/platform/analytics/GameAnalyticsPort.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace fe {

class RecordingGameAnalytics : public GameAnalyticsPort {
public:
    // Each value selects the listener callback of the same name in AnswerTracking.
    enum class TrackingAnswer { NotDetermined, Restricted, Denied, Authorized };
    struct Progression {
        GaProgressionStatus status;
        std::string progression01;
        // Empty when the event came through the overload without a second progression, which keeps
        // it distinct from an empty string.
        std::optional<std::string> progression02;
        // Comparable with Design::order, since both are drawn from the same call counter.
        std::uint64_t order;
    };
    struct Design {
        std::string eventId;
        std::uint64_t order;
    };

    bool NeedsTrackingAuthorization() const override { return needsTrackingAuthorization; }
    void RequestTrackingAuthorization(std::shared_ptr<GameAnalyticsAttListener> listener) override;
    void Initialize() override { ++initializeCalls; }
    void NewProgressionEvent(GaProgressionStatus status, const std::string& progression01) override;
    void NewProgressionEvent(GaProgressionStatus status, const std::string& progression01,
                             const std::string& progression02) override;
    void NewDesignEvent(const std::string& eventId) override;

    // Gives the waiting listener `answer`; false when no request waits.
    bool AnswerTracking(TrackingAnswer answer);

    bool needsTrackingAuthorization = false;
    int trackingRequests = 0;
    int initializeCalls = 0;
    std::vector<Progression> progressions;
    std::vector<Design> designs;

private:
    // Non-null only while a request waits for its answer.
    std::shared_ptr<GameAnalyticsAttListener> listener_;
};

} // namespace fe
