/*
 * Runs small scripts against a scene with a single button and checks both their effects and the
 * exact text of their failures. RunnerScene parses the text, hands it to the ScriptRunner
 * component and steps frames until the runner has finished. One click on the button leaves a
 * preference, a log line and an event behind, so the different commands can all observe the same
 * action. Finished only says that the run is over; whether it went well is up to Failed and
 * Message.
 */
#include "game/setup/ScriptRunner.h"

#include "SetupFixture.h"

#include "game/core/GameFlowManager.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <regex>

using namespace frostova;

namespace {

// A button whose click stores a pref, logs and raises the hub's start event, and a runner.
struct RunnerScene : setuptest::SetupWorld {
    fe::Button* go = nullptr;
    ScriptRunner* runner = nullptr;
    GameFlowManager* hub = nullptr;
    int clicks = 0;

    explicit RunnerScene(fe::WorldSettings settings = {}) : SetupWorld(std::move(settings)) {
        // Above the centre, so the script's top-left origin shows in its coordinates.
        go = MakeButton("Go", {0.0f, 600.0f});
        // The handler looks at hub when a click comes, not when it is subscribed, so it does not
        // matter that the hub is only created further down.
        go->onClick.Subscribe([this] {
            ++clicks;
            // Stores the running count, so a script can tell a second click from the first by the
            // value.
            world.Service<fe::Prefs>().SetInt("Saved", clicks);
            fe::Log::Info("saved the game");
            if (hub) hub->OnGameStartEvent.Raise();
        });
        hub = world.CreateObject("GameFlowManager")->AddComponent<GameFlowManager>();
        runner = world.CreateObject("ScriptRunner")->AddComponent<ScriptRunner>();
    }

    // Plays the text until the runner finishes; false when it never does.
    bool Play(const std::string& text, float seconds = 60.0f) {
        auto parsed = Script::Parse(text, "ui.script");
        if (auto* error = std::get_if<ScriptError>(&parsed)) {
            // A parse error is reported here and gives false, so a typing mistake in a test's
            // script is not taken for a failure of the runner.
            ADD_FAILURE() << error->What();
            return false;
        }
        runner->Play(std::get<Script>(std::move(parsed)));
        // The default of 60 s is 3000 frames. It has to outlast the 30 s that a widget check waits
        // when the script gives no timeout, or such a failure would never be reached.
        for (int i = 0, n = static_cast<int>(seconds / 0.02f); i < n && !runner->Finished(); ++i)
            Frame();
        return runner->Finished();
    }
};

// The failure line without its game time, after checking that it ends with one.
std::string WithoutTime(const std::string& message) {
    std::smatch m;
    // The whole message must match, with two decimals in the time, as in "... (game time 1.24 s)".
    // On a mismatch the message is returned uncut, so the caller's comparison shows all of it.
    EXPECT_TRUE(std::regex_match(message, m, std::regex(R"((.*) \(game time \d+\.\d\d s\))"))) << message;
    return m.size() > 1 ? m[1].str() : message;
}

TEST(ScriptRunner, TapsAButtonThroughTheFingerAndChecksThePrefItSet) {
    RunnerScene scene;
    fe::LogCapture log;
    ASSERT_TRUE(scene.Play("wait-for widget Go\n"
                           "tap Go\n"
                           "expect pref Saved 1\n"));
    EXPECT_FALSE(scene.runner->Failed()) << scene.runner->Message();
    EXPECT_EQ(scene.clicks, 1);
    // 600 units above the centre of 1920 is 360 from the top.
    EXPECT_TRUE(log.Contains("script: tap Go at (540, 360)"));
    EXPECT_TRUE(log.Contains("script: done (ui.script)"));
}

TEST(ScriptRunner, AFailedExpectEndsTheRunWithOneLineNamingFileLineAndWhatWasFound) {
    RunnerScene scene;
    ASSERT_TRUE(scene.Play("# save once\n"
                           "tap Go\n"
                           "expect pref Saved 2   # wrong on purpose\n"
                           "tap Go\n"));
    EXPECT_TRUE(scene.runner->Failed());
    EXPECT_EQ(WithoutTime(scene.runner->Message()), "ui.script:3: expect pref Saved 2: found 1");
    EXPECT_EQ(scene.clicks, 1) << "nothing runs after a failure";
}

TEST(ScriptRunner, PointsAreCanvasUnitsFromTheTopLeft) {
    // The button is centred 360 from the top of 1920, so its mirror image lies at 1920 - 360 =
    // 1560. If y were counted from the bottom, this tap would hit it.
    RunnerScene scene;
    // The button's mirror image across the middle is empty screen.
    ASSERT_TRUE(scene.Play("tap 540 1560\n"));
    EXPECT_EQ(scene.clicks, 0);
    // The same runner takes a second script after finishing the first. The click count carries
    // over and is still 0 at this point.
    ASSERT_TRUE(scene.Play("tap 540 360\n"
                           "expect pref Saved 1\n"));
    EXPECT_FALSE(scene.runner->Failed()) << scene.runner->Message();
    EXPECT_EQ(scene.clicks, 1);
}

TEST(ScriptRunner, EachFailureSaysWhatWasAwaitedAndWhatWasFound) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"wait-for widget Go timeout 1", "ui.script:1: wait-for widget Go timeout 1: not ready after 1.00 s: "
                                         "hidden by canvas group Fade"},
        {"wait-for scene Shop timeout 0.5",
         "ui.script:1: wait-for scene Shop timeout 0.5: not loaded after 0.50 s; loaded: none"},
        {"expect widget Go shown", "ui.script:1: expect widget Go shown: not ready after 30.00 s: hidden by "
                                   "canvas group Fade"},
        {"expect pref Missing 1", "ui.script:1: expect pref Missing 1: found no such key"},
        {"release", "ui.script:1: release: found no finger down"},
        {"expect file *.png",
         "ui.script:1: expect file *.png: found no data folder (preferences live in memory)"},
        {"screenshot shot.png", "ui.script:1: screenshot shot.png: found no screenshot port (the app sets "
                                "ScriptRunner::screenshot)"},
    };
    for (const auto& [text, message] : cases) {
        // Every case needs a new scene, since a preference, event or log line left by one could
        // change what the next finds.
        RunnerScene scene;
        scene.canvas->gameObject()->SetName("Fade");
        // Alpha 0 on the canvas hides the button, and renaming the canvas gives the messages a
        // group name to report: "hidden by canvas group Fade".
        scene.canvas->gameObject()->AddComponent<fe::CanvasGroup>()->SetAlpha(0.0f);
        ASSERT_TRUE(scene.Play(text)) << text;
        EXPECT_TRUE(scene.runner->Failed()) << text;
        EXPECT_EQ(WithoutTime(scene.runner->Message()), message) << text;
    }
}

TEST(ScriptRunner, AWaitForAnEventUsesEachRaiseOnce) {
    RunnerScene scene;
    ASSERT_TRUE(scene.Play("tap Go\n"
                           "wait-for event OnGameStartEvent timeout 1\n"
                           "wait-for event OnGameStartEvent timeout 1\n"));
    EXPECT_EQ(WithoutTime(scene.runner->Message()),
              "ui.script:3: wait-for event OnGameStartEvent timeout 1: not raised in 1.00 s");
}

TEST(ScriptRunner, ExpectLogReadsTheLinesSinceThePreviousOne) {
    RunnerScene scene;
    ASSERT_TRUE(scene.Play("tap Go\n"
                           "expect log saved the game\n"
                           "expect log saved the game\n"));
    EXPECT_EQ(WithoutTime(scene.runner->Message()),
              "ui.script:3: expect log saved the game: found no line logged since the previous expect log");
}

TEST(ScriptRunner, ExpectsFilesUnderTheDataFolderAndWidgetsHidden) {
    fe::test::TempFolder folder;
    // With a data folder the preferences go to a file; without one they stay in memory and expect
    // file has nowhere to look.
    RunnerScene scene({.dataDir = folder.path, .seed = {}});
    // The preference file is written at the end of the frame of the click.
    ASSERT_TRUE(scene.Play("tap Go\n"
                           "wait-frames 1\n"
                           "expect file *.json\n"
                           "expect widget Nothing hidden\n"
                           "expect file photos/**/*.png\n"));
    EXPECT_EQ(WithoutTime(scene.runner->Message()),
              "ui.script:5: expect file photos/**/*.png: found no match under " + folder.path.string());
}

TEST(ScriptRunner, AScreenshotGoesThroughThePortAndQuitEndsCleanly) {
    RunnerScene scene;
    std::vector<std::filesystem::path> shots;
    // The runner takes no pictures itself but calls this function with the path, so the test needs
    // no renderer and simply collects the paths.
    scene.runner->screenshot = [&](const std::filesystem::path& path) { shots.push_back(path); };
    ASSERT_TRUE(scene.Play("screenshot out/first.png\n"
                           "quit\n"
                           "tap Go\n"));
    EXPECT_FALSE(scene.runner->Failed()) << scene.runner->Message();
    // The path arrives just as the script wrote it, still relative.
    EXPECT_EQ(shots, std::vector<std::filesystem::path>{"out/first.png"});
    // Quit finishes the run without marking it as failed, and the tap after it is never carried
    // out.
    EXPECT_EQ(scene.clicks, 0);
}

} // namespace
