/*
 * Stores calls for tests to inspect and queues dependency callbacks until CompleteDependencyCheck
 * answers them all with one status.
 */
#include "engine/platform/analytics/RecordingFirebaseAnalytics.h"

#include "engine/platform/analytics/AnalyticsCallOrder.h"

namespace fe {

void RecordingFirebaseAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    ++dependencyChecks;
    waiting_.push_back(std::move(done));
}

void RecordingFirebaseAnalytics::LogEvent(const std::string& name,
                                          const std::vector<AnalyticsParameter>& parameters) {
    events.push_back({name, parameters, NextAnalyticsCallOrder()});
}

bool RecordingFirebaseAnalytics::CompleteDependencyCheck(DependencyStatus status) {
    if (waiting_.empty()) return false;
    // The queue is emptied before the callbacks run, so one that asks for another check waits for
    // the next answer instead of changing the list being walked.
    auto callbacks = std::move(waiting_);
    waiting_.clear();
    for (auto& callback : callbacks)
        if (callback) callback(status);
    return true;
}

} // namespace fe
