#pragma once
// The calls the game makes on GameAnalytics: initialise, the tracking-authorisation request (phones
// that ask the player; answered to a listener on the main thread), progression and design events.

#include <memory>
#include <string>
#include <string_view>

namespace fe {

// Numbers as GameAnalytics defines them.
enum class GaProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

constexpr std::string_view GaProgressionStatusName(GaProgressionStatus status) {
    switch (status) {
    case GaProgressionStatus::Undefined:
        return "Undefined";
    case GaProgressionStatus::Start:
        return "Start";
    case GaProgressionStatus::Complete:
        return "Complete";
    case GaProgressionStatus::Fail:
        return "Fail";
    }
    return "Undefined";
}

// The four answers to a tracking-authorisation request.
class GameAnalyticsAttListener {
public:
    virtual ~GameAnalyticsAttListener() = default;
    virtual void GameAnalyticsATTListenerNotDetermined() = 0;
    virtual void GameAnalyticsATTListenerRestricted() = 0;
    virtual void GameAnalyticsATTListenerDenied() = 0;
    virtual void GameAnalyticsATTListenerAuthorized() = 0;
};

class GameAnalyticsPort {
public:
    virtual ~GameAnalyticsPort() = default;
    // True on platforms where tracking needs the player's permission first (iOS); false on desktop.
    virtual bool NeedsTrackingAuthorization() const = 0;
    // The port keeps the listener until it has answered, so it may outlive whoever asked.
    virtual void RequestTrackingAuthorization(std::shared_ptr<GameAnalyticsAttListener> listener) = 0;
    virtual void Initialize() = 0;
    virtual void NewProgressionEvent(GaProgressionStatus status, const std::string& progression01) = 0;
    virtual void NewProgressionEvent(GaProgressionStatus status, const std::string& progression01,
                                     const std::string& progression02) = 0;
    virtual void NewDesignEvent(const std::string& eventId) = 0;
};

} // namespace fe
