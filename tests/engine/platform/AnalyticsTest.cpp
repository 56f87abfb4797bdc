#include "PlatformTestSupport.h"

#include "engine/platform/Haptics.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/analytics/AnalyticsOutbox.h"
#include "engine/platform/analytics/AnalyticsServices.h"
#include "engine/platform/analytics/InstallationId.h"
#include "engine/platform/analytics/RecordingFacebookSdk.h"
#include "engine/platform/analytics/RecordingFirebaseAnalytics.h"
#include "engine/platform/analytics/RecordingGameAnalytics.h"
#include "engine/platform/sdl/SdlDesktopServices.h"
#include "engine/platform/sdl/SdlRumble.h"
#include "engine/platform/sdl/SdlShareSheet.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <regex>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace fe;
using namespace fe::test;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Parses the outbox file line by line. A line that is not valid JSON makes parse throw, which
// fails the calling test, so each caller also checks the format.
std::vector<json> OutboxLines(const fs::path& folder) {
    std::vector<json> lines;
    std::istringstream in(ReadAll(folder / AnalyticsOutbox::fileName));
    for (std::string line; std::getline(in, line);)
        lines.push_back(json::parse(line));
    return lines;
}

// Keeps the answers as names in the order received, so a test can detect a wrong answer, a
// repeated one or one that came too early.
struct Listener : GameAnalyticsAttListener {
    std::vector<std::string> answers;
    void GameAnalyticsATTListenerNotDetermined() override { answers.push_back("NotDetermined"); }
    void GameAnalyticsATTListenerRestricted() override { answers.push_back("Restricted"); }
    void GameAnalyticsATTListenerDenied() override { answers.push_back("Denied"); }
    void GameAnalyticsATTListenerAuthorized() override { answers.push_back("Authorized"); }
};

// Makes a fixed sequence of calls on the three services, then reads the file and checks the order
// first and the arguments by line index afterwards.
TEST(AnalyticsOutbox, EveryCallOfTheThreeServicesIsOneJsonLineInOrder) {
    TempFolder dir;
    World world(WorldSettings{dir.path, {}});
    auto& analytics = world.Service<AnalyticsServices>();
    analytics.UseOutbox(dir.path);
    auto& firebase = analytics.Firebase();
    auto& facebook = analytics.Facebook();
    auto& ga = analytics.GameAnalytics();

    std::optional<DependencyStatus> status;
    // The callback writes to a local by reference and runs during the later step, so the local has
    // to outlive that step.
    firebase.CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
    bool fbReady = false;
    facebook.Init([&] { fbReady = true; }, [](bool) {});
    EXPECT_FALSE(status) << "asynchronous";
    EXPECT_FALSE(facebook.IsInitialized());
    // One step delivers both pending answers.
    world.Step(0.02f);
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_TRUE(fbReady);
    EXPECT_TRUE(facebook.IsInitialized());

    firebase.SetAnalyticsCollectionEnabled(true);
    firebase.SetUserId("id-1");
    facebook.ActivateApp();
    EXPECT_FALSE(ga.NeedsTrackingAuthorization());
    ga.Initialize();
    ga.NewProgressionEvent(GaProgressionStatus::Start, "3");
    ga.NewProgressionEvent(GaProgressionStatus::Complete, "3", "80");
    ga.NewDesignEvent("button_click:photo_mode_filter");
    firebase.LogEvent("level_complete", {{"level", "3"}, {"score", "80"}});
    firebase.LogEvent("button_click");
    // The byte 0xff can never occur in valid UTF-8. The event must still give a parseable line,
    // since it is counted as the twelfth call below.
    firebase.LogEvent("bad \xff utf8");

    auto lines = OutboxLines(dir.path);
    std::vector<std::string> calls;
    for (auto& l : lines) {
        // Joins service and call into one string, so a single comparison covers names, order and
        // total count.
        calls.push_back(l["service"].get<std::string>() + "." + l["call"].get<std::string>());
        EXPECT_TRUE(std::regex_match(l["time"].get<std::string>(),
                                     std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
    }
    EXPECT_EQ(calls,
              (std::vector<std::string>{"firebase.CheckAndFixDependenciesAsync", "facebook.Init",
                                        "firebase.SetAnalyticsCollectionEnabled", "firebase.SetUserId",
                                        "facebook.ActivateApp", "gameanalytics.Initialize",
                                        "gameanalytics.NewProgressionEvent",
                                        "gameanalytics.NewProgressionEvent", "gameanalytics.NewDesignEvent",
                                        "firebase.LogEvent", "firebase.LogEvent", "firebase.LogEvent"}));
    EXPECT_EQ(lines[2]["enabled"], true);
    EXPECT_EQ(lines[3]["userId"], "id-1");
    // The status is stored as a number: 1 for Start here and 2 for Complete on the next line.
    EXPECT_EQ(lines[6]["status"], 1);
    EXPECT_EQ(lines[6]["progression01"], "3");
    // An argument left out by the caller gives no key at all, rather than an empty value.
    EXPECT_FALSE(lines[6].contains("progression02"));
    EXPECT_EQ(lines[7]["status"], 2);
    EXPECT_EQ(lines[7]["progression02"], "80");
    EXPECT_EQ(lines[8]["eventId"], "button_click:photo_mode_filter");
    // Parameters are stored as an array of name and value pairs, because array comparison respects
    // order while a plain JSON object does not keep insertion order.
    EXPECT_EQ(lines[9]["parameters"],
              json::parse(R"([{"name":"level","value":"3"},{"name":"score","value":"80"}])"))
        << "parameters keep their order";
    // The event without parameters follows the same rule as a missing progression value: the key
    // is absent.
    EXPECT_FALSE(lines[10].contains("parameters"));
}

// Appends one line in a child whose files may not grow past `limit` bytes (as on a full disk);
// true when the append reported the failure.
bool AppendFails(const fs::path& file, std::uintmax_t limit) {
    pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG instead of killing
        rlimit size{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
        bool appended = AnalyticsOutbox(file).Append("GameAnalytics", "NewDesignEvent", {{"eventName", "x"}});
        ::_exit(appended ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST(AnalyticsOutbox, AFullDiskLeavesNeitherAnEmptyFileNorAHalfLine) {
    TempFolder dir;
    fs::path file = dir.path / AnalyticsOutbox::fileName;
    EXPECT_TRUE(AppendFails(file, 0));
    EXPECT_FALSE(fs::exists(file)) << "no empty outbox";

    const std::string kept = "{\"time\":\"t\",\"service\":\"GameAnalytics\",\"call\":\"Initialize\"}\n";
    WriteAll(file, kept);
    EXPECT_TRUE(AppendFails(file, kept.size() + 10)); // room for a piece of the line only
    EXPECT_EQ(ReadAll(file), kept) << "the piece is taken back";
    EXPECT_FALSE(AppendFails(file, 1u << 20));
    EXPECT_EQ(OutboxLines(dir.path).size(), 2u) << "and the next line lands whole";
}

// The listener must stay empty after the request and hold exactly one answer after a step, so an
// immediate or doubled reply fails.
TEST(AnalyticsOutbox, DesktopTrackingRequestIsAnsweredOnALaterFrame) {
    TempFolder dir;
    World world;
    auto& analytics = world.Service<AnalyticsServices>();
    analytics.UseOutbox(dir.path);
    auto listener = std::make_shared<Listener>();
    analytics.GameAnalytics().RequestTrackingAuthorization(listener);
    EXPECT_TRUE(listener->answers.empty());
    world.Step(0.02f);
    EXPECT_EQ(listener->answers, std::vector<std::string>{"Restricted"});
}

// Goes through the same service accessors as engine code while holding references to the fakes,
// which give the recorded calls and control over the answers.
TEST(AnalyticsFakes, RecordCallsAndAnswerWhenTheTestSays) {
    World world;
    auto& analytics = world.Service<AnalyticsServices>();
    auto& firebase = analytics.Install(std::make_unique<RecordingFirebaseAnalytics>());
    auto& facebook = analytics.Install(std::make_unique<RecordingFacebookSdk>());
    auto& ga = analytics.Install(std::make_unique<RecordingGameAnalytics>());
    // Install returns a reference to the very object that the accessor then hands out, so calls
    // made through either one reach the same fake.
    EXPECT_EQ(&analytics.Firebase(), &firebase);
    EXPECT_EQ(&analytics.Facebook(), &facebook);
    EXPECT_EQ(&analytics.GameAnalytics(), &ga);

    std::vector<DependencyStatus> statuses;
    analytics.Firebase().CheckAndFixDependenciesAsync([&](DependencyStatus s) { statuses.push_back(s); });
    EXPECT_TRUE(statuses.empty());
    // The fake holds the callback until this call, and the test picks the status, here a failure
    // that the outbox back end did not give.
    EXPECT_TRUE(firebase.CompleteDependencyCheck(DependencyStatus::UnavailableOther));
    EXPECT_EQ(statuses, std::vector<DependencyStatus>{DependencyStatus::UnavailableOther});
    EXPECT_EQ(DependencyStatusName(statuses[0]), "UnavailableOther");

    ga.needsTrackingAuthorization = true;
    auto listener = std::make_shared<Listener>();
    analytics.GameAnalytics().RequestTrackingAuthorization(listener);
    // The answer reaches the listener within this call, with no world step.
    EXPECT_TRUE(ga.AnswerTracking(RecordingGameAnalytics::TrackingAnswer::Denied));
    EXPECT_EQ(listener->answers, std::vector<std::string>{"Denied"});

    analytics.GameAnalytics().NewDesignEvent("button_click:");
    analytics.Firebase().LogEvent("button_click", {{"data", "gallery"}});
    ASSERT_EQ(ga.designs.size(), 1u);
    ASSERT_EQ(firebase.events.size(), 1u);
    // Each recorded call carries an order number that can be compared between different fakes, so
    // a test can tell which service was called first.
    EXPECT_LT(ga.designs[0].order, firebase.events[0].order) << "order across services is observable";
    EXPECT_EQ(firebase.events[0].parameters, (std::vector<AnalyticsParameter>{{"data", "gallery"}}));

    bool completed = false;
    // The callback samples IsInitialized at the moment it runs, so completed becomes true only if
    // the flag was set beforehand.
    analytics.Facebook().Init([&] { completed = facebook.IsInitialized(); }, [](bool) {});
    EXPECT_TRUE(facebook.CompleteInit(true));
    EXPECT_TRUE(completed) << "initialised before the callback runs";
}

TEST(InstallationId, MadeOnceStoredAndRandom) {
    TempFolder dir;
    std::string id;
    {
        // The scope ends the first Prefs before another opens the same path, so the second has to
        // get the id from the file and not from memory.
        Prefs prefs(dir.path / "prefs.json");
        id = InstallationId::Get(prefs);
        EXPECT_EQ(InstallationId::Get(prefs), id);
    }
    Prefs again(dir.path / "prefs.json");
    EXPECT_EQ(InstallationId::Get(again), id) << "survives a restart";
    // The form of a random, version 4 UUID: the third group starts with 4 and the fourth with 8,
    // 9, a or b.
    EXPECT_TRUE(std::regex_match(
        id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    // Generate ignores stored values, so two calls must differ, while Get above keeps returning
    // one id.
    EXPECT_NE(InstallationId::Generate(), InstallationId::Generate());
}

} // namespace

namespace {

// Identifies the haptics and share back ends by type, and the analytics one by the file that it
// writes.
TEST(SdlDesktopServices, InstallsTheDesktopBackEndsForTheDataFolder) {
    TempFolder dir;
    World world(WorldSettings{dir.path, {}});
    SdlDesktopServices::Install(world);
    // A pointer dynamic_cast gives null for a different type, so not-null means that exactly this
    // back end, or one derived from it, is installed.
    EXPECT_NE(dynamic_cast<SdlRumble*>(&world.Service<Haptics>().Backend()), nullptr);
    EXPECT_NE(dynamic_cast<SdlShareSheet*>(&world.Service<ShareSheet>().Backend()), nullptr);
    world.Service<AnalyticsServices>().GameAnalytics().Initialize();
    // The test never calls UseOutbox, so a line in this folder shows that Install directed the
    // outbox to the world's data folder.
    auto lines = OutboxLines(dir.path);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["call"], "Initialize");
}

} // namespace
