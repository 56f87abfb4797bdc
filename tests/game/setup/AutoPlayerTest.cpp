/*
 * Lets the autoplayer play and checks what it pressed, through its log lines, its tap count and
 * the clicks a button receives. Two tests set up the whole game and step it until a scene or tap
 * is reached, while the smaller ones put a single button in an otherwise bare world to test when
 * the player taps and when it holds back. The picker of right and wrong answers is tested
 * directly, without a player. Game time moves only through Step, in frames of 0.02 s, so every
 * wait is a number of frames.
 */
#include "game/setup/AutoPlayer.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/content/ui/PastelButton.h"
#include "game/setup/GameSetup.h"
#include "game/setup/WidgetReadiness.h"
#include "game/setup/autoplay/AutoplayContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Png.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace frostova;

namespace {

TEST(AutoPlayer, CyclesCommonShopGameplayShopAndAdvancesTheLevel) {
    fe::World world;
    // Has to exist before SetupGame, so that the player's first lines are captured too.
    fe::LogCapture log;
    // A phone-sized screen scales the canvases, as in the app's default window.
    world.Service<fe::Input>().SetScreenSize({540.0f, 960.0f});
    SetupGame(world, {.scene = "common", .assetDir = {}, .autoplay = true});
    const std::vector<std::string> cycle{"Common", "Shop", "Gameplay", "Shop"};
    AutoPlayer* player = nullptr;
    // At most 60 s of game time, so a player that gets stuck fails the checks below instead of
    // hanging the test.
    for (int frame = 0; frame < 3000; ++frame) {
        world.Step(0.02f);
        if (!player)
            player = world.RootObjects(world.Scenes().PersistentScene()).front()->GetComponent<AutoPlayer>();
        // Stops on the frame the second shop visit is seen, before its taps can add to the total.
        // The groups listed below then give 6 + 1 + 2 + 1 + 1 + 5 + 1 = 17, as presses and drags
        // do not count as taps.
        if (player && player->ScenesVisited().size() >= cycle.size()) break;
    }
    ASSERT_TRUE(player);
    ASSERT_GE(player->ScenesVisited().size(), cycle.size());
    // Only the first four are compared, because the size check above allows more.
    EXPECT_EQ(std::vector<std::string>(player->ScenesVisited().begin(), player->ScenesVisited().begin() + 4),
              cycle);
    EXPECT_EQ(world.Service<fe::Prefs>().GetInt("Frostova_Level"), 1);
    // The settings round on the first shop visit (six taps), shop start, the order picture zoomed and
    // put back once it has landed (two), gameplay start, the glitter, in photo mode the tutorial's
    // steps (the background tab, a background colour, the effect tab, an effect, the camera), next;
    // the cream is pressed, the pull-up and the cake dragged.
    EXPECT_EQ(player->Taps(), 17);
    EXPECT_EQ(world.Service<fe::Prefs>().GetInt("Frostova_SFX"), 1) << "left as it was found";
    EXPECT_EQ(world.Service<fe::Prefs>().GetInt("Frostova_HAPTIC"), 1);
    EXPECT_TRUE(log.Contains("autoplay: scene Gameplay loaded"));
    EXPECT_TRUE(log.Contains("autoplay: press CreamButtonPink at ("));
    EXPECT_TRUE(log.Contains("autoplay: tap GlitterButtonYellow at ("));
    EXPECT_TRUE(log.Contains("autoplay: drag PullUpButton from ("));
    EXPECT_TRUE(log.Contains("autoplay: drag PhotoDragSurface from ("));
    EXPECT_TRUE(log.Contains("autoplay: tap BackgroundColorItem3 at (")) << "the first level's pink";
    EXPECT_FALSE(log.Contains("autoplay: tap PhotoTab1 at (")) << "the first level follows the hand";
    EXPECT_TRUE(log.Contains("autoplay: tap CameraButton at ("));
}

TEST(AutoPlayer, OnAShopVisitWithSavedPhotosItZoomsTheNewestAndClosesTheGallery) {
    // Declared before the world, so it outlives it and the photos stay on disk while the game
    // runs.
    fe::test::TempFolder folder;
    fe::World world({.dataDir = folder.path, .seed = 1});
    fe::LogCapture log;
    world.Service<fe::Input>().SetScreenSize({540.0f, 960.0f});
    // Photos 1 and 3 as the results screen leaves them; 2 was never saved.
    fe::PixelImage photo{4, 4, std::vector<std::uint8_t>(64, 200)};
    for (int id : {1, 3}) {
        std::string error;
        ASSERT_TRUE(fe::Png::Write(folder.path / ("frostova_" + std::to_string(id) + ".png"), photo, error));
        world.Service<fe::Prefs>().SetInt("frostovaLikes_" + std::to_string(id), 10 * id);
    }
    // The last id is 3 although only two photos exist, so ids cannot be treated as a count.
    world.Service<fe::Prefs>().SetInt("pgLastPhotoId", 3);
    SetupGame(world, {.scene = "common", .assetDir = {}, .autoplay = true});
    // The space after the name ends the match, so a longer widget name that starts the same way is
    // not taken for this one.
    auto tapped = [&](const std::string& widget) { return log.Contains("autoplay: tap " + widget + " "); };
    for (int frame = 0; frame < 1500 && !tapped("StartButton"); ++frame)
        world.Step(0.02f);
    std::vector<std::string> round;
    // Follows the order of the log and keeps repeats, so a wrong order or a second tap on one of
    // these buttons fails the comparison.
    for (const fe::LogLine& line : log.Lines())
        for (const char* widget :
             {"GalleryButton", "PhotoButton", "ZoomBackButton", "GalleryBackButton", "StartButton"})
            if (line.text.starts_with(std::string("autoplay: tap ") + widget + " ")) round.push_back(widget);
    EXPECT_EQ(round, (std::vector<std::string>{"GalleryButton", "PhotoButton", "ZoomBackButton",
                                               "GalleryBackButton", "StartButton"}));
    WidgetReadiness widgets(world);
    // The title keeps its text after the zoom is closed, which is why the photo with id 3 can
    // still be recognised here.
    ASSERT_EQ(widgets.FindAll("ZoomTitle").size(), 1u);
    EXPECT_EQ(widgets.FindAll("ZoomTitle")[0]->gameObject()->GetComponent<fe::Text>()->Content(), "#Level_03")
        << "the newest photo was zoomed";
    EXPECT_FALSE(widgets.Find("GalleryScreen", std::nullopt, false).Shown()) << "closed again";
}

// A lone button in a bare world, to see what the player leaves alone.
struct LoneButton {
    fe::World world;
    fe::Button* button = nullptr;
    AutoPlayer* player = nullptr;
    int clicks = 0;

    LoneButton() {
        fe::RectTransform* canvas = fe::ui::Canvas(world, "Canvas");
        button = PastelButton::Build(world, "StartButton", canvas, "Start", {.size = {400.0f, 160.0f}});
        // The handler holds the address of this rig, so a LoneButton must not be moved or copied
        // once it is built.
        button->onClick.Subscribe([this] { ++clicks; });
        player = world.CreateObject("AutoPlayer")->AddComponent<AutoPlayer>();
    }
    void StepFor(float seconds) {
        // Adding a half rounds to the nearest frame. Without it, 0.9 / 0.02 could come out just
        // under 45 and lose a frame.
        for (int i = 0, n = static_cast<int>(seconds / 0.02f + 0.5f); i < n; ++i)
            world.Step(0.02f);
    }
};

TEST(AutoPlayer, TapsAReadyButtonOnlyAfterThePause) {
    LoneButton scene;
    scene.StepFor(0.9f);
    EXPECT_EQ(scene.clicks, 0) << "tapped before the pause";
    // Ten more frames make 1.1 s in all, so the first tap has to fall between 0.9 s and 1.1 s.
    scene.StepFor(0.2f);
    EXPECT_EQ(scene.clicks, 1);
}

TEST(AutoPlayer, TapsAButtonThatPulsesForever) {
    LoneButton scene;
    // Minus one loops without end, so the button never comes to rest. A player that waited for it
    // to stand still would never tap it.
    fe::TweenScale(scene.button->transform(), 1.1f, 0.4f).SetLoops(-1, fe::LoopType::Yoyo);
    scene.StepFor(1.5f);
    EXPECT_EQ(scene.clicks, 1);
}

TEST(AutoplayContext, PicksTheRightAnswerOrWithTheMistakeChanceAWrongOne) {
    struct Case {
        float mistakes;
        std::vector<int> options;
        int rightOf100; // how many of 100 picks are the right answer, 3
    };
    // With a mistake chance of 1 the answer 3 must never be picked, except in the last case, where
    // it is the only option and has to be returned anyway.
    const std::vector<Case> cases{{0.0f, {1, 3, 5}, 100}, {1.0f, {1, 3, 5}, 0}, {1.0f, {3}, 100}};
    for (const Case& c : cases) {
        fe::World world({.dataDir = {}, .seed = 7});
        AutoplayContext context(world, c.mistakes);
        int right = 0;
        for (int i = 0; i < 100; ++i) {
            int pick = context.Pick(3, c.options);
            // Checked for each pick, because counting right answers alone would miss a value that
            // was never offered.
            ASSERT_NE(std::find(c.options.begin(), c.options.end(), pick), c.options.end());
            right += pick == 3;
        }
        EXPECT_EQ(right, c.rightOf100) << c.mistakes;
    }
    fe::World world({.dataDir = {}, .seed = 7});
    AutoplayContext half(world, 0.5f);
    int right = 0;
    for (int i = 0; i < 1000; ++i)
        right += half.Pick(3, {1, 3, 5}) == 3;
    // Accepts 420 to 580. If a mistake were drawn from all three options it would be right a third
    // of the time, giving about 667, which falls outside.
    EXPECT_NEAR(right, 500, 80) << "about half wrong";
}

TEST(AutoPlayer, LeavesHiddenDisabledAndCoveredButtonsAlone) {
    // Each case spoils one condition and leaves the rest of the rig ready, so a click points to
    // the check that failed.
    const std::vector<std::pair<const char*, std::function<void(LoneButton&)>>> cases{
        {"scaled to 0", [](LoneButton& s) { s.button->transform()->SetLocalScale(glm::vec3(0.0f)); }},
        {"not interactable", [](LoneButton& s) { s.button->SetInteractable(false); }},
        {"inactive", [](LoneButton& s) { s.button->gameObject()->SetActive(false); }},
        {"covered",
         [](LoneButton& s) {
             // The button itself is untouched here. A full-size image on a canvas with a higher
             // order lies over it, so the player has to notice what is on top.
             fe::RectTransform* top = fe::ui::Canvas(s.world, "Cover", 10);
             fe::ui::Image(fe::ui::Fill(s.world, "Panel", top));
         }},
    };
    for (const auto& [name, hide] : cases) {
        auto scene = std::make_unique<LoneButton>();
        hide(*scene);
        // About three times the pause after which a ready button is tapped, so a missing click
        // cannot be put down to waiting.
        scene->StepFor(3.0f);
        EXPECT_EQ(scene->clicks, 0) << name;
        // Clicks alone would not show a tap that was tried but never reached the button, so the
        // player's own count must be zero too.
        EXPECT_EQ(scene->player->Taps(), 0) << name;
    }
}

} // namespace
