/*
 * Records each call as one outbox entry under the service name "firebase", with the call's
 * arguments as JSON fields. The dependency check alone gives an answer, and it goes through the
 * dispatcher rather than straight back to the caller.
 */
#include "engine/platform/analytics/OutboxFirebaseAnalytics.h"

namespace fe {

namespace {
constexpr const char* kService = "firebase";
}

OutboxFirebaseAnalytics::OutboxFirebaseAnalytics(std::shared_ptr<AnalyticsOutbox> outbox,
                                                 MainThreadDispatcher& dispatcher)
    : outbox_(std::move(outbox)), dispatcher_(dispatcher) {}

void OutboxFirebaseAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    outbox_->Append(kService, "CheckAndFixDependenciesAsync");
    // The lambda owns the callback and does not capture this, so a posted answer does not depend
    // on this object still existing.
    dispatcher_.Post([done = std::move(done)] {
        if (done) done(DependencyStatus::Available);
    });
}

void OutboxFirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    outbox_->Append(kService, "SetAnalyticsCollectionEnabled", {{"enabled", enabled}});
}

void OutboxFirebaseAnalytics::SetUserId(const std::string& userId) {
    outbox_->Append(kService, "SetUserId", {{"userId", userId}});
}

void OutboxFirebaseAnalytics::LogEvent(const std::string& name) {
    outbox_->Append(kService, "LogEvent", {{"name", name}});
}

void OutboxFirebaseAnalytics::LogEvent(const std::string& name,
                                       const std::vector<AnalyticsParameter>& parameters) {
    // A list, not an object, so that the parameters keep their order.
    auto list = nlohmann::ordered_json::array();
    // Parameters a and b become two {name, value} objects in that order, and a repeated name stays
    // as two elements. An empty vector still writes an empty "parameters" array, while the
    // overload above writes no such field.
    for (const auto& p : parameters)
        list.push_back({{"name", p.name}, {"value", p.value}});
    outbox_->Append(kService, "LogEvent", {{"name", name}, {"parameters", list}});
}

} // namespace fe
