#pragma once
// The game's door to its three analytics services: Firebase, the Facebook SDK (app activation only)
// and GameAnalytics. It starts all three when created and fans every event out to GameAnalytics first,
// Firebase second; Firebase events are dropped until its dependency check has succeeded.

#include "game/core/Singleton.h"
#include "game/services/ButtonName.h"
#include "game/services/LevelStatus.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/analytics/FirebaseAnalyticsPort.h"
#include "engine/platform/analytics/GameAnalyticsPort.h"

#include <string>

namespace fe {
class AnalyticsServices;
}

namespace frostova {

class AnalyticsManager : public fe::Component, public fe::GameAnalyticsAttListener {
public:
    static fe::Ref<AnalyticsManager> Instance;

    bool firebaseInitialized = false;

    void LevelEvent(LevelStatus status, const std::string& level, const std::string& score = "");
    void ButtonEvent(ButtonName buttonName);
    void ButtonEvent(const std::string& buttonName);
    void LogEvent(const std::string& eventName, const std::string& eventData);

    void GameAnalyticsProgressionEvent(LevelStatus status, const std::string& level,
                                       const std::string& score = "");
    void FirebaseLevelEvent(LevelStatus status, const std::string& level, const std::string& score = "");
    void GameAnalyticsLogEvent(const std::string& eventName, const std::string& eventData);
    void FirebaseLogEvent(const std::string& eventName, const std::string& eventData);

    // GameAnalytics' tracking-authorisation answers: whatever the player says, GameAnalytics starts.
    void GameAnalyticsATTListenerNotDetermined() override;
    void GameAnalyticsATTListenerRestricted() override;
    void GameAnalyticsATTListenerDenied() override;
    void GameAnalyticsATTListenerAuthorized() override;

protected:
    void Awake() override;

private:
    fe::AnalyticsServices& Services() const;
    void InitializeFirebase();
    void OnFirebaseDependencies(fe::DependencyStatus status);
    void InitializeFacebook();
    void InitCallback();
    void OnHideGame(bool isGameShown);
    void InitializeGameAnalytics();
    void OnTrackingAnswer(const char* answerName);
};

} // namespace frostova
