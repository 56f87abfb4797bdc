#pragma once
// Desktop Firebase: each call becomes a line in the analytics outbox; the dependency check reports
// Available on the next frame.

#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/analytics/AnalyticsOutbox.h"
#include "engine/platform/analytics/FirebaseAnalyticsPort.h"

#include <memory>

namespace fe {

class OutboxFirebaseAnalytics : public FirebaseAnalyticsPort {
public:
    OutboxFirebaseAnalytics(std::shared_ptr<AnalyticsOutbox> outbox, MainThreadDispatcher& dispatcher);

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserId(const std::string& userId) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    std::shared_ptr<AnalyticsOutbox> outbox_;
    MainThreadDispatcher& dispatcher_;
};

} // namespace fe
