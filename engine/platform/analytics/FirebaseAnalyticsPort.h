/*
 * Declares an abstract port, so callers do not depend on the back end behind it, along with the
 * types that cross it. A dependency check reports a DependencyStatus through a callback, and
 * events carry their parameters as a list of name and value pairs.
 */
#pragma once
// The calls the game makes on Firebase Analytics: the asynchronous dependency check (answered on the
// main thread), enabling collection, the user id and events with or without named text parameters.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fe {

// A new value also needs a case in DependencyStatusName, or it is reported as "UnavailableOther".
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther
};

constexpr std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
        return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached when the value is none of the enumerators, for example after a cast from an integer.
    return "UnavailableOther";
}

struct AnalyticsParameter {
    std::string name;
    std::string value;
    // Compares name and value exactly, which also lets whole parameter lists be compared with ==,
    // order included.
    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

class FirebaseAnalyticsPort {
public:
    virtual ~FirebaseAnalyticsPort() = default;
    // The callback is taken by value so that an implementation can keep it and call it after this
    // returns.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace fe
