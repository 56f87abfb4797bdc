#pragma once
// Firebase port for tests: records every call; the dependency check waits until the test answers it.

#include "engine/platform/analytics/FirebaseAnalyticsPort.h"

#include <cstdint>
#include <optional>

namespace fe {

class RecordingFirebaseAnalytics : public FirebaseAnalyticsPort {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
        std::uint64_t order;
    };

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void SetUserId(const std::string& id) override { userId = id; }
    void LogEvent(const std::string& name) override { LogEvent(name, {}); }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    // Runs the waiting dependency callbacks with `status`; false when none waits.
    bool CompleteDependencyCheck(DependencyStatus status);

    std::vector<Event> events;
    std::optional<bool> collectionEnabled;
    std::optional<std::string> userId;
    int dependencyChecks = 0;

private:
    std::vector<std::function<void(DependencyStatus)>> waiting_;
};

} // namespace fe
