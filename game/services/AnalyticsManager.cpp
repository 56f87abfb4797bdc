/*
 * Awake launches three independent start-ups whose answers come back through callbacks holding a
 * Ref, so a late answer finds null instead of a destroyed manager. Level events are translated by
 * two switches into each service's own terms, while button and free events travel as a name with a
 * piece of data. The state the event methods share is firebaseInitialized, which the dependency
 * answer sets. GameAnalytics calls are not held back by any flag here, and Facebook receives no
 * events beyond activation.
 */
#include "game/services/AnalyticsManager.h"

#include "game/services/EventKeyData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/analytics/AnalyticsServices.h"
#include "engine/platform/analytics/InstallationId.h"

#include <optional>
#include <vector>

namespace frostova {

namespace {

// Shared by both services, so a press carries the same event name in each.
constexpr const char* kButtonClick = "button_click";

// The port answers a frame later and keeps its listener until then; the manager may be gone by then.
class TrackingAnswerRelay final : public fe::GameAnalyticsAttListener {
public:
    explicit TrackingAnswerRelay(fe::Ref<AnalyticsManager> manager) : manager_(std::move(manager)) {}
    void GameAnalyticsATTListenerNotDetermined() override {
        if (manager_) manager_->GameAnalyticsATTListenerNotDetermined();
    }
    void GameAnalyticsATTListenerRestricted() override {
        if (manager_) manager_->GameAnalyticsATTListenerRestricted();
    }
    void GameAnalyticsATTListenerDenied() override {
        if (manager_) manager_->GameAnalyticsATTListenerDenied();
    }
    void GameAnalyticsATTListenerAuthorized() override {
        if (manager_) manager_->GameAnalyticsATTListenerAuthorized();
    }

private:
    fe::Ref<AnalyticsManager> manager_;
};

// With no default case, a compiler that checks switches can point out a new LevelStatus that lacks
// a mapping. The trailing nullopt covers values outside the enum, and the caller then sends
// nothing.
std::optional<fe::GaProgressionStatus> ProgressionStatusOf(LevelStatus status) {
    switch (status) {
    case LevelStatus::FAIL:
        return fe::GaProgressionStatus::Fail;
    case LevelStatus::START:
        return fe::GaProgressionStatus::Start;
    case LevelStatus::COMPLETE:
        return fe::GaProgressionStatus::Complete;
    }
    return std::nullopt;
}

// An empty view means there is no event for this status; FirebaseLevelEvent tests for it before
// sending.
std::string_view FirebaseEventOf(LevelStatus status) {
    switch (status) {
    case LevelStatus::FAIL:
        return EventKeyData::LevelFaileKey;
    case LevelStatus::START:
        return EventKeyData::LevelStartKey;
    case LevelStatus::COMPLETE:
        return EventKeyData::LevelCompleteKey;
    }
    return {};
}

} // namespace

fe::Ref<AnalyticsManager> AnalyticsManager::Instance;

// Looked up through the owning world on each call and never cached, so it needs a component that
// is attached to a game object.
fe::AnalyticsServices& AnalyticsManager::Services() const {
    return gameObject()->OwnerWorld().Service<fe::AnalyticsServices>();
}

// --- start-up

void AnalyticsManager::Awake() {
    Singleton::Claim(Instance, this, Singleton::Kind::LastWins);
    InitializeFirebase();
    InitializeFacebook();
    InitializeGameAnalytics();
}

// The answers below come on a later frame; this manager may be gone by then.

void AnalyticsManager::InitializeFirebase() {
    fe::Ref<AnalyticsManager> self = this;
    Services().Firebase().CheckAndFixDependenciesAsync([self](fe::DependencyStatus status) {
        if (self) self->OnFirebaseDependencies(status);
    });
}

void AnalyticsManager::OnFirebaseDependencies(fe::DependencyStatus status) {
    // After a failed check the flag stays false and nothing here asks again, so this manager sends
    // Firebase nothing.
    if (status != fe::DependencyStatus::Available) {
        fe::Log::Error("Could not resolve all Firebase dependencies: {}", fe::DependencyStatusName(status));
        return;
    }
    // A repeated answer must not run the set-up twice.
    if (firebaseInitialized) return;
    fe::FirebaseAnalyticsPort& firebase = Services().Firebase();
    firebase.SetAnalyticsCollectionEnabled(true);
    firebase.SetUserId(fe::InstallationId::Get(fe::Prefs::Current()));
    // Raised last, so no event can pass the gate before collection is on and the user id is set.
    firebaseInitialized = true;
}

void AnalyticsManager::InitializeFacebook() {
    fe::FacebookSdkPort& facebook = Services().Facebook();
    // A manager created when the SDK is already up skips Init and only signals the activation,
    // which otherwise waits for InitCallback.
    if (facebook.IsInitialized()) {
        fe::Log::Info("Already initialized, signal an app activation App Event");
        facebook.ActivateApp();
        return;
    }
    fe::Log::Info("Initialize the Facebook SDK");
    fe::Ref<AnalyticsManager> self = this;
    facebook.Init(
        [self] {
            if (self) self->InitCallback();
        },
        [self](bool isGameShown) {
            if (self) self->OnHideGame(isGameShown);
        });
}

void AnalyticsManager::InitCallback() {
    fe::FacebookSdkPort& facebook = Services().Facebook();
    // The callback carries no result, so the SDK's state is read again to tell success from
    // failure.
    if (!facebook.IsInitialized()) {
        fe::Log::Info("Failed to Initialize the Facebook SDK");
        return;
    }
    fe::Log::Info("Signal an app activation App Event");
    facebook.ActivateApp();
    fe::Log::Info("Continue with Facebook SDK");
}

void AnalyticsManager::OnHideGame(bool isGameShown) {
    fe::Log::Info("Facebook SDK: is game shown: {}", isGameShown);
}

void AnalyticsManager::InitializeGameAnalytics() {
    fe::GameAnalyticsPort& gameAnalytics = Services().GameAnalytics();
    // Where no permission is needed, GameAnalytics starts at once. Otherwise its start waits for
    // the player's answer, which reaches OnTrackingAnswer through the relay.
    if (!gameAnalytics.NeedsTrackingAuthorization()) {
        gameAnalytics.Initialize();
        return;
    }
    // The relay lives until the world closes; by then no port can answer any more.
    gameAnalytics.RequestTrackingAuthorization(std::make_shared<TrackingAnswerRelay>(this));
}

void AnalyticsManager::GameAnalyticsATTListenerNotDetermined() {
    OnTrackingAnswer("GameAnalyticsATTListenerNotDetermined");
}

void AnalyticsManager::GameAnalyticsATTListenerRestricted() {
    OnTrackingAnswer("GameAnalyticsATTListenerRestricted");
}

void AnalyticsManager::GameAnalyticsATTListenerDenied() {
    OnTrackingAnswer("GameAnalyticsATTListenerDenied");
}

void AnalyticsManager::GameAnalyticsATTListenerAuthorized() {
    OnTrackingAnswer("GameAnalyticsATTListenerAuthorized");
}

// The four answers meet here and differ only in the name that is logged.
void AnalyticsManager::OnTrackingAnswer(const char* answerName) {
    fe::Log::Info(answerName);
    Services().GameAnalytics().Initialize();
}

// --- events

void AnalyticsManager::LevelEvent(LevelStatus status, const std::string& level, const std::string& score) {
    GameAnalyticsProgressionEvent(status, level, score);
    FirebaseLevelEvent(status, level, score);
}

// SETTING, for example, reaches GameAnalytics as "button_click:setting" and Firebase as
// button_click with data = "setting".
void AnalyticsManager::ButtonEvent(ButtonName buttonName) {
    std::optional<std::string_view> key = EventKeyData::KeyOf(buttonName);
    GameAnalyticsLogEvent(kButtonClick, std::string(key.value_or("")));
    // A button without a key is not worth a Firebase event.
    if (key) FirebaseLogEvent(kButtonClick, std::string(*key));
}

// For buttons outside the enum: the name is sent as given, with no key lookup.
void AnalyticsManager::ButtonEvent(const std::string& buttonName) {
    GameAnalyticsLogEvent(kButtonClick, buttonName);
    FirebaseLogEvent(kButtonClick, buttonName);
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& eventData) {
    GameAnalyticsLogEvent(eventName, eventData);
    FirebaseLogEvent(eventName, eventData);
}

void AnalyticsManager::GameAnalyticsProgressionEvent(LevelStatus status, const std::string& level,
                                                     const std::string& score) {
    std::optional<fe::GaProgressionStatus> progression = ProgressionStatusOf(status);
    if (!progression) return;
    // An empty score means the caller gave none, so the overload without a score is used rather
    // than passing on an empty text.
    if (score.empty())
        Services().GameAnalytics().NewProgressionEvent(*progression, level);
    else
        Services().GameAnalytics().NewProgressionEvent(*progression, level, score);
}

void AnalyticsManager::FirebaseLevelEvent(LevelStatus status, const std::string& level,
                                          const std::string& score) {
    std::string_view eventName = FirebaseEventOf(status);
    // Events that arrive before Firebase is ready are dropped, not queued, so a level started too
    // early leaves no level_start there.
    if (eventName.empty() || !firebaseInitialized) return;
    // COMPLETE with level "3" and score "2" sends level_complete with level = "3" and score = "2";
    // without a score only the level goes along.
    std::vector<fe::AnalyticsParameter> parameters{{"level", level}};
    if (!score.empty()) parameters.push_back({"score", score});
    Services().Firebase().LogEvent(std::string(eventName), parameters);
}

void AnalyticsManager::GameAnalyticsLogEvent(const std::string& eventName, const std::string& eventData) {
    // GameAnalytics takes one colon-separated id for a design event, so the data becomes its
    // second part. A colon inside either text would add a further level.
    Services().GameAnalytics().NewDesignEvent(eventName + ":" + eventData);
}

void AnalyticsManager::FirebaseLogEvent(const std::string& eventName, const std::string& eventData) {
    if (eventName.empty() || !firebaseInitialized) return;
    // Without data the event goes out bare, so no empty "data" parameter is sent.
    if (eventData.empty())
        Services().Firebase().LogEvent(eventName);
    else
        Services().Firebase().LogEvent(eventName, {{"data", eventData}});
}

} // namespace frostova
