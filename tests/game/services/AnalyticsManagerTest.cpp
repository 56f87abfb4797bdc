/*
 * Checks how the analytics manager starts Firebase, Facebook and GameAnalytics, and how it passes
 * level, button and free events on to Firebase and GameAnalytics. The fixture's recording fakes
 * write their start-up calls to one shared timeline before the base class records them, and they
 * answer only when a test tells them to. That lets a test hold a manager between request and
 * answer, answer with a failure, or destroy the manager first. Sent merges the events of both
 * services into one ordered list. One test uses the desktop outbox instead and reads its lines
 * back.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/analytics/AnalyticsOutbox.h"
#include "engine/platform/analytics/AnalyticsServices.h"
#include "engine/platform/analytics/InstallationId.h"
#include "engine/platform/analytics/RecordingFacebookSdk.h"
#include "engine/platform/analytics/RecordingFirebaseAnalytics.h"
#include "engine/platform/analytics/RecordingGameAnalytics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

using namespace frostova;
using Answer = fe::RecordingGameAnalytics::TrackingAnswer;

namespace {

// The recording fakes, also writing their start-up calls to one shared timeline.
struct Timeline {
    std::vector<std::string> calls;
};
struct TimedFirebase : fe::RecordingFirebaseAnalytics {
    // Not owned, and null until InstallTimed sets it. The override uses it without a check, so it
    // must be set before the manager can start the service.
    Timeline* timeline = nullptr;
    void CheckAndFixDependenciesAsync(std::function<void(fe::DependencyStatus)> done) override {
        timeline->calls.push_back("Firebase check");
        RecordingFirebaseAnalytics::CheckAndFixDependenciesAsync(std::move(done));
    }
};
struct TimedFacebook : fe::RecordingFacebookSdk {
    Timeline* timeline = nullptr;
    void Init(std::function<void()> done, std::function<void(bool)> onHideGame) override {
        timeline->calls.push_back("Facebook init");
        RecordingFacebookSdk::Init(std::move(done), std::move(onHideGame));
    }
    void ActivateApp() override {
        timeline->calls.push_back("Facebook activate");
        RecordingFacebookSdk::ActivateApp();
    }
};
struct TimedGameAnalytics : fe::RecordingGameAnalytics {
    Timeline* timeline = nullptr;
    void RequestTrackingAuthorization(std::shared_ptr<fe::GameAnalyticsAttListener> listener) override {
        timeline->calls.push_back("GameAnalytics tracking request");
        RecordingGameAnalytics::RequestTrackingAuthorization(std::move(listener));
    }
    void Initialize() override {
        timeline->calls.push_back("GameAnalytics initialize");
        RecordingGameAnalytics::Initialize();
    }
};

// Hands the world a fresh fake and returns a reference to it, though the world's service owns it.
// The timeline is set before the hand-over, so no call can arrive without one. A test may install
// again to replace the fake; a manager created after that talks to the new one, with its counts at
// zero.
template <class T>
T& InstallTimed(fe::World& world, Timeline& timeline) {
    auto port = std::make_unique<T>();
    port->timeline = &timeline;
    return world.Service<fe::AnalyticsServices>().Install(std::move(port));
}

// Members are initialised in this order: the fakes need the world and the timeline to exist. The
// manager is not made here, so a test can first set up how a service answers.
struct AnalyticsFixture : ::testing::Test {
    fe::LogCapture log;
    fe::World world;
    Timeline timeline;
    TimedFirebase& firebase = InstallTimed<TimedFirebase>(world, timeline);
    TimedFacebook& facebook = InstallTimed<TimedFacebook>(world, timeline);
    TimedGameAnalytics& gameAnalytics = InstallTimed<TimedGameAnalytics>(world, timeline);

    AnalyticsManager* Create() {
        return world.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
    }
    // A manager with Firebase already available. Facebook's init is left unanswered, which does
    // not matter for events, as they go to the other two services.
    AnalyticsManager* CreateReady() {
        AnalyticsManager* manager = Create();
        firebase.CompleteDependencyCheck(fe::DependencyStatus::Available);
        return manager;
    }
    // Every event both services got, in the order they got them.
    std::vector<std::string> Sent() const {
        // Each recorded call carries an order number that can be compared across both fakes. The
        // lines are gathered by service and then sorted on that number, which restores the
        // sequence in which they were sent.
        std::vector<std::pair<std::uint64_t, std::string>> calls;
        // The second part is optional and adds a word only when set: a score of 80 on level 5
        // gives "GA progression Complete 5 80", no score on level 4 gives "GA progression Start
        // 4".
        for (const auto& p : gameAnalytics.progressions)
            calls.emplace_back(p.order,
                               "GA progression " + std::string(fe::GaProgressionStatusName(p.status)) + " " +
                                   p.progression01 + (p.progression02 ? " " + *p.progression02 : ""));
        for (const auto& d : gameAnalytics.designs)
            calls.emplace_back(d.order, "GA design " + d.eventId);
        for (const auto& e : firebase.events) {
            std::string line = "Firebase " + e.name;
            for (const auto& p : e.parameters)
                line += " " + p.name + "=" + p.value;
            calls.emplace_back(e.order, line);
        }
        std::sort(calls.begin(), calls.end());
        std::vector<std::string> lines;
        for (auto& [order, line] : calls)
            lines.push_back(line);
        return lines;
    }
    std::vector<std::string> LogTexts() const {
        std::vector<std::string> texts;
        for (const auto& line : log.Lines())
            texts.push_back(line.text);
        return texts;
    }
};

// --- start-up

TEST_F(AnalyticsFixture, StartsFirebaseThenFacebookThenGameAnalytics) {
    AnalyticsManager* manager = Create();
    EXPECT_EQ(AnalyticsManager::Instance.Get(), manager);
    // Read with no step and no answer since Create: the three start one after the other without
    // waiting for each other's results.
    EXPECT_EQ(timeline.calls,
              (std::vector<std::string>{"Firebase check", "Facebook init", "GameAnalytics initialize"}));
    EXPECT_EQ(gameAnalytics.trackingRequests, 0) << "no tracking permission to ask for off iOS";
}

TEST_F(AnalyticsFixture, FirebasePendingFailedAndReady) {
    struct Case {
        const char* name;
        // No answer stands for a check that is still running, and a null error below for a run
        // that must log no error.
        std::optional<fe::DependencyStatus> answer;
        bool ready;
        const char* error;
    };
    const Case cases[] = {
        {"pending", std::nullopt, false, nullptr},
        {"failed", fe::DependencyStatus::UnavailableMissing, false,
         "Could not resolve all Firebase dependencies: UnavailableMissing"},
        {"failed, other", fe::DependencyStatus::UnavailableUpdating, false,
         "Could not resolve all Firebase dependencies: UnavailableUpdating"},
        {"ready", fe::DependencyStatus::Available, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Firebase fake for each case, so its events, user id and collection flag start
        // unset. The GameAnalytics fake is shared by all cases and is cleared at the end of the
        // loop instead.
        TimedFirebase& fresh = InstallTimed<TimedFirebase>(world, timeline);
        log.Clear();
        AnalyticsManager* manager = Create();
        manager->LevelEvent(LevelStatus::START, "1"); // before any answer: never sent to Firebase
        if (c.answer) fresh.CompleteDependencyCheck(*c.answer);
        manager->ButtonEvent(ButtonName::SETTING);

        EXPECT_EQ(manager->firebaseInitialized, c.ready);
        std::vector<std::string> firebaseEvents;
        for (const auto& e : fresh.events)
            firebaseEvents.push_back(e.name);
        // With Firebase ready, only the button event is there: the level event sent before the
        // answer is dropped, not queued for later. Without it, both are missing.
        EXPECT_EQ(firebaseEvents,
                  c.ready ? std::vector<std::string>{"button_click"} : std::vector<std::string>{});
        EXPECT_EQ(gameAnalytics.progressions.size(), 1u) << "GameAnalytics does not wait for Firebase";
        EXPECT_EQ(gameAnalytics.designs.size(), 1u);
        // Unset means the call was never made, which is not the same as collection switched off.
        EXPECT_EQ(fresh.collectionEnabled, c.ready ? std::optional<bool>(true) : std::nullopt);
        if (c.ready)
            EXPECT_EQ(fresh.userId, fe::Prefs::Current().GetString(fe::InstallationId::prefsKey))
                << "the installation's random id, never a hardware id";
        else
            EXPECT_FALSE(fresh.userId);
        int errors = 0;
        for (const auto& line : log.Lines())
            if (line.level == fe::LogLevel::Error) {
                ++errors;
                EXPECT_EQ(line.text, c.error ? c.error : "");
            }
        EXPECT_EQ(errors, c.error ? 1 : 0);

        // The manager is destroyed and the world stepped once, so that it is gone before the next
        // case creates its own.
        fe::Destroy(manager->gameObject());
        world.Step(0.02f);
        gameAnalytics.progressions.clear();
        gameAnalytics.designs.clear();
    }
}

TEST(AnalyticsUserId, TheSameAcrossWorldsOnOneDataFolder) {
    // The process id keeps test runs side by side out of each other's folder, and clearing it
    // first removes what an aborted run left.
    auto dir =
        std::filesystem::temp_directory_path() / ("frostova-analytics-id-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::vector<std::string> ids;
    for (int run = 0; run < 2; ++run) {
        // Each world ends with its round of the loop, so the second one can know the first one's
        // id only through the data folder.
        fe::World again(fe::WorldSettings{dir, {}});
        auto& fake = again.Service<fe::AnalyticsServices>().Install(
            std::make_unique<fe::RecordingFirebaseAnalytics>());
        again.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
        fake.CompleteDependencyCheck(fe::DependencyStatus::Available);
        ASSERT_TRUE(fake.userId);
        ids.push_back(*fake.userId);
    }
    std::filesystem::remove_all(dir);
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_EQ(ids[0].size(), 36u) << ids[0];
}

TEST_F(AnalyticsFixture, FacebookActivationDependsOnItsInitialisation) {
    struct Case {
        const char* name;
        bool initializedBefore;
        std::optional<bool> initResult; // what the SDK reports once its init completes
        std::vector<std::string> logs;
        int activations;
    };
    const Case cases[] = {
        {"already initialised",
         true,
         std::nullopt,
         {"Already initialized, signal an app activation App Event"},
         1},
        {"initialised now",
         false,
         true,
         {"Initialize the Facebook SDK", "Signal an app activation App Event", "Continue with Facebook SDK"},
         1},
        {"init failed",
         false,
         false,
         {"Initialize the Facebook SDK", "Failed to Initialize the Facebook SDK"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimedFacebook& sdk = InstallTimed<TimedFacebook>(world, timeline);
        // This has to be set between installing the fake and creating the manager, because the
        // manager looks at it as it starts.
        sdk.initialized = c.initializedBefore;
        log.Clear();
        Create();
        EXPECT_EQ(sdk.initCalls, c.initializedBefore ? 0 : 1);
        if (c.initResult) {
            EXPECT_EQ(sdk.activations, 0) << "activation waits for the init callback";
            sdk.CompleteInit(*c.initResult);
        }
        EXPECT_EQ(LogTexts(), c.logs);
        EXPECT_EQ(sdk.activations, c.activations);
    }
}

TEST_F(AnalyticsFixture, TheHideGameCallbackOnlyLogsItsFlag) {
    Create();
    log.Clear();
    // Calls the callback that the manager passed to Init, with the flag false. The log was cleared
    // after Create, so its single line can come only from this call.
    ASSERT_TRUE(facebook.HideGame(false));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("false"), std::string::npos) << log.Lines()[0].text;
    EXPECT_EQ(facebook.activations, 0);
}

TEST_F(AnalyticsFixture, OnIosGameAnalyticsStartsOnlyAfterAnyTrackingAnswer) {
    const std::pair<Answer, const char*> answers[] = {
        {Answer::NotDetermined, "GameAnalyticsATTListenerNotDetermined"},
        {Answer::Restricted, "GameAnalyticsATTListenerRestricted"},
        {Answer::Denied, "GameAnalyticsATTListenerDenied"},
        {Answer::Authorized, "GameAnalyticsATTListenerAuthorized"},
    };
    for (const auto& [answer, name] : answers) {
        SCOPED_TRACE(name);
        TimedGameAnalytics& ga = InstallTimed<TimedGameAnalytics>(world, timeline);
        // Selects the iOS branch without an iOS device. It has to be set before Create, because
        // the manager picks the branch as it starts.
        ga.needsTrackingAuthorization = true;
        timeline.calls.clear();
        AnalyticsManager* manager = Create();
        EXPECT_EQ(timeline.calls, (std::vector<std::string>{"Firebase check", "Facebook init",
                                                            "GameAnalytics tracking request"}));
        // Not yet: any of the four answers, a refusal too, is what lets Initialize go ahead, and
        // then just once.
        EXPECT_EQ(ga.initializeCalls, 0);
        log.Clear();
        ASSERT_TRUE(ga.AnswerTracking(answer));
        EXPECT_EQ(LogTexts(), std::vector<std::string>{name});
        EXPECT_EQ(ga.initializeCalls, 1);
        fe::Destroy(manager->gameObject());
        world.Step(0.02f);
    }
}

// The ports answer on a later frame; a manager destroyed by then is not called.
TEST_F(AnalyticsFixture, AnswersAfterTheManagerIsGoneAreIgnored) {
    // With this set, all three services still owe an answer when the manager goes: the dependency
    // check, the init and the tracking request.
    gameAnalytics.needsTrackingAuthorization = true;
    AnalyticsManager* manager = Create();
    fe::Destroy(manager->gameObject());
    world.Step(0.02f);
    log.Clear();
    firebase.CompleteDependencyCheck(fe::DependencyStatus::Available);
    facebook.CompleteInit(true);
    gameAnalytics.AnswerTracking(Answer::Authorized);
    EXPECT_FALSE(firebase.collectionEnabled);
    EXPECT_EQ(facebook.activations, 0);
    EXPECT_EQ(gameAnalytics.initializeCalls, 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AnalyticsOutbox, TheDesktopServicesAnswerOnTheNextFrameAndLandInTheOutbox) {
    auto dir =
        std::filesystem::temp_directory_path() / ("frostova-analytics-outbox-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::vector<std::string> calls;
    {
        fe::World world(fe::WorldSettings{dir, {}});
        // The outbox is chosen before the manager exists, since the manager makes its first calls
        // as it is created.
        world.Service<fe::AnalyticsServices>().UseOutbox(dir);
        AnalyticsManager* manager = world.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
        manager->ButtonEvent(ButtonName::PHOTO_GALLERY); // Firebase is not ready yet
        // The step delivers the pending answers. The first button press therefore reaches only
        // GameAnalytics and the second one Firebase as well, which is why the list below has two
        // design events and one Firebase event.
        world.Step(0.02f);
        manager->ButtonEvent(ButtonName::PHOTO_GALLERY);

        std::ifstream in(dir / fe::AnalyticsOutbox::fileName);
        // One JSON object a line, read while the world is still open, so each call must already be
        // in the file by now.
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line);
            std::string call = json["service"].get<std::string>() + "." + json["call"].get<std::string>();
            if (json.contains("userId")) {
                EXPECT_EQ(json["userId"], fe::Prefs::Current().GetString(fe::InstallationId::prefsKey));
            }
            calls.push_back(call);
        }
    }
    std::filesystem::remove_all(dir);
    EXPECT_EQ(calls, (std::vector<std::string>{"firebase.CheckAndFixDependenciesAsync", "facebook.Init",
                                               "gameanalytics.Initialize", "gameanalytics.NewDesignEvent",
                                               "firebase.SetAnalyticsCollectionEnabled", "firebase.SetUserId",
                                               "facebook.ActivateApp", "gameanalytics.NewDesignEvent",
                                               "firebase.LogEvent"}));
}

// --- events

TEST_F(AnalyticsFixture, LevelEventsWithAndWithoutScore) {
    struct Case {
        LevelStatus status;
        std::string level, score;
        std::vector<std::string> sent;
    };
    // An empty score means none was given: no second progression part and no Firebase score
    // parameter. The value 7 matches no status that either service is told about, so nothing is
    // sent.
    const Case cases[] = {
        {LevelStatus::START, "4", "", {"GA progression Start 4", "Firebase level_start level=4"}},
        {LevelStatus::COMPLETE,
         "5",
         "80",
         {"GA progression Complete 5 80", "Firebase level_complete level=5 score=80"}},
        {LevelStatus::FAIL, "2", "", {"GA progression Fail 2", "Firebase level_fail level=2"}},
        {static_cast<LevelStatus>(7), "3", "10", {}},
    };
    AnalyticsManager* manager = CreateReady();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        gameAnalytics.progressions.clear();
        firebase.events.clear();
        manager->LevelEvent(c.status, c.level, c.score);
        EXPECT_EQ(Sent(), c.sent);
    }
}

TEST_F(AnalyticsFixture, ButtonEventsSendTheirKeyAndAMissingKeyOnlyTheColon) {
    const std::pair<ButtonName, std::string> buttons[] = {
        {ButtonName::SETTING, "setting"},
        {ButtonName::PHOTO_GALLERY, "gallery"},
        {ButtonName::PHOTO_SHARE_CAPTURE, "photo_share_capture"},
        {ButtonName::PHOTO_SHARE_GALLERY, "photo_share_gallery"},
        {ButtonName::PHOTO_ZOOM_GALLERY, "photo_zoom_gallery"},
        {ButtonName::PHOTO_ZOOM_REFERENCE, "photo_zoom_reference"},
        {ButtonName::PHOTO_MODE_BACKGROUND, "photo_mode_background"},
        {ButtonName::PHOTO_MODE_FILTER, "photo_mode_filter"},
        {ButtonName::PHOTO_MODE_EFFECT, "photo_mode_effect"},
    };
    AnalyticsManager* manager = CreateReady();
    for (const auto& [button, key] : buttons) {
        gameAnalytics.designs.clear();
        firebase.events.clear();
        manager->ButtonEvent(button);
        EXPECT_EQ(Sent(), (std::vector<std::string>{"GA design button_click:" + key,
                                                    "Firebase button_click data=" + key}));
    }
    gameAnalytics.designs.clear();
    firebase.events.clear();
    // A value with no entry in the table above. GameAnalytics still gets the event, with nothing
    // after the colon; Firebase gets none.
    manager->ButtonEvent(static_cast<ButtonName>(9));
    EXPECT_EQ(Sent(), std::vector<std::string>{"GA design button_click:"});
}

TEST_F(AnalyticsFixture, FreeLogEvents) {
    struct Case {
        std::string name, data;
        std::vector<std::string> sent;
    };
    // The two services treat a missing part differently: empty data drops Firebase's parameter but
    // leaves the colon for GameAnalytics, and an empty name drops the Firebase event altogether.
    const Case cases[] = {
        {"tutorial", "step_2", {"GA design tutorial:step_2", "Firebase tutorial data=step_2"}},
        {"tutorial", "", {"GA design tutorial:", "Firebase tutorial"}}, // no parameters at all
        {"", "step_2", {"GA design :step_2"}},                          // Firebase needs a name
    };
    AnalyticsManager* manager = CreateReady();
    for (const Case& c : cases) {
        gameAnalytics.designs.clear();
        firebase.events.clear();
        manager->LogEvent(c.name, c.data);
        EXPECT_EQ(Sent(), c.sent) << c.name << "/" << c.data;
    }
    gameAnalytics.designs.clear();
    firebase.events.clear();
    manager->ButtonEvent(std::string("cake_tap"));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"GA design button_click:cake_tap",
                                                "Firebase button_click data=cake_tap"}));
}

TEST_F(AnalyticsFixture, EveryFanOutGoesToGameAnalyticsFirst) {
    AnalyticsManager* manager = CreateReady();
    // Sent sorts by the order of the calls, so the alternating list shows GameAnalytics before
    // Firebase for level, button and free events alike. Nothing is cleared in between, so the
    // order from one call to the next is checked too.
    manager->LevelEvent(LevelStatus::START, "0");
    manager->ButtonEvent(ButtonName::PHOTO_MODE_FILTER);
    manager->LogEvent("share", "ok");
    manager->LevelEvent(LevelStatus::COMPLETE, "1", "3");
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"GA progression Start 0", "Firebase level_start level=0",
                                        "GA design button_click:photo_mode_filter",
                                        "Firebase button_click data=photo_mode_filter", "GA design share:ok",
                                        "Firebase share data=ok", "GA progression Complete 1 3",
                                        "Firebase level_complete level=1 score=3"}));
}

TEST_F(AnalyticsFixture, TheLatestManagerIsTheInstance) {
    AnalyticsManager* first = Create();
    AnalyticsManager* second = Create();
    EXPECT_EQ(AnalyticsManager::Instance.Get(), second);
    // The step gives a pending destruction time to happen; the reference below would then be
    // empty.
    world.Step(0.02f);
    EXPECT_TRUE(fe::Ref<AnalyticsManager>(first)) << "an earlier one stays";
}

} // namespace
