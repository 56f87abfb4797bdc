/*
 * Holds one back end for each analytics port, starting with recorders. UseOutbox swaps all three
 * for versions that share one AnalyticsOutbox, and so one file, and the world's dispatcher.
 */
#include "engine/platform/analytics/AnalyticsServices.h"

#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/analytics/OutboxFacebookSdk.h"
#include "engine/platform/analytics/OutboxFirebaseAnalytics.h"
#include "engine/platform/analytics/OutboxGameAnalytics.h"
#include "engine/platform/analytics/RecordingFacebookSdk.h"
#include "engine/platform/analytics/RecordingFirebaseAnalytics.h"
#include "engine/platform/analytics/RecordingGameAnalytics.h"

namespace fe {

AnalyticsServices::AnalyticsServices(World& world)
    : world_(world), firebase_(std::make_unique<RecordingFirebaseAnalytics>()),
      facebook_(std::make_unique<RecordingFacebookSdk>()),
      gameAnalytics_(std::make_unique<RecordingGameAnalytics>()) {
    world_.Service<MainThreadDispatcher>(); // outlives this service: created first, destroyed last
}

// Assigning the new ports destroys the old ones, so references taken earlier from Firebase(),
// Facebook(), GameAnalytics() or Install dangle afterwards. Call this before anything keeps such a
// reference.
void AnalyticsServices::UseOutbox(const std::filesystem::path& folder) {
    auto outbox = std::make_shared<AnalyticsOutbox>(folder / AnalyticsOutbox::fileName);
    auto& dispatcher = world_.Service<MainThreadDispatcher>();
    firebase_ = std::make_unique<OutboxFirebaseAnalytics>(outbox, dispatcher);
    facebook_ = std::make_unique<OutboxFacebookSdk>(outbox, dispatcher);
    gameAnalytics_ = std::make_unique<OutboxGameAnalytics>(outbox, dispatcher);
}

} // namespace fe
