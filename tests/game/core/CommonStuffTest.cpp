/*
 * Tests the component that outlives scene changes, in a small world where scene 0 builds the
 * common objects and scenes 1 and 2 contain just markers. Loading scene 0 creates the component,
 * and its start-up goes on to load scene 1 unless a GameManager exists by the first step. Markers
 * write their waking and destruction to a shared log, from which the order of a switch can be
 * read. Other tests add a GameManager to keep the shop out, then count 0.02 s frames to find when
 * fades, delays and flights end.
 */
#include "game/core/CommonStuff.h"
#include "game/content/core/CommonStuffPart.h"
#include "game/core/GameManager.h"
#include "game/core/RendererSwitches.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"

#include <gtest/gtest.h>

using namespace frostova;

namespace {

// Logs its scene's life, with whether the old scene was still there when it woke.
struct SceneMarker : fe::Component {
    // Borrowed from the fixture and used without a null check, so it must be set before Awake
    // runs.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Awake() override {
        auto& scenes = gameObject()->OwnerWorld().Scenes();
        // Scene 1's own markers get the suffix too, because their scene already counts as loaded
        // when they wake.
        log->push_back(name + ".Awake" + (scenes.GetSceneByBuildIndex(1) ? " (shop loaded)" : ""));
    }
    void OnDestroy() override {
        CommonStuff* common = CommonStuff::instance;
        // With no CommonStuff left, as can happen when the world ends, -1 makes the entry read as
        // visible.
        float fade = common ? common->fadeCanvasGroup->Alpha() : -1.0f;
        log->push_back(name + ".OnDestroy" + (fade == 1.0f ? " (covered)" : " (visible)"));
    }
};

struct CommonFixture : ::testing::Test {
    std::vector<std::string> log; // outlives the world, whose end destroys the markers
    fe::World world;
    // This and the three pointers below are filled in by scene 0's builder and stay null until
    // that scene is loaded.
    fe::GameObject* topHolder = nullptr;
    fe::GameObject* thumbnailHolder = nullptr;
    fe::CanvasGroup* fade = nullptr;
    fe::CanvasGroup* thumbnailGroup = nullptr;

    void SetUp() override {
        world.Scenes().Register(0, "Common", [this](fe::Scene&) {
            CommonStuffPart::Built part =
                CommonStuffPart::Build(world, *fe::ui::Canvas(world, "CommonCanvas"));
            topHolder = part.topHolder;
            fade = part.fade;
            thumbnailHolder = part.thumbnailHolder->gameObject();
            thumbnailGroup = part.thumbnailGroup;
        });
        // Two markers per scene show that an unload removes all its objects before the next scene
        // wakes, not just the first of them.
        for (int index : {1, 2}) {
            world.Scenes().Register(index, "Scene" + std::to_string(index), [this, index](fe::Scene&) {
                for (const char* part : {"a", "b"}) {
                    auto* marker = world.CreateObject(part)->AddComponent<SceneMarker>();
                    // Set after AddComponent, which works because Awake does not run until the
                    // builder has set these fields.
                    marker->log = &log;
                    marker->name = std::to_string(index) + part;
                }
            });
        }
    }
    // Valid after scene 0 has been loaded; before that there is no instance to refer to.
    CommonStuff& Common() { return *CommonStuff::instance; }
    RendererSwitches& Switches() { return world.Service<RendererSwitches>(); }
    void StepFor(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / 0.02f + 0.5f); i < n; ++i)
            world.Step(0.02f);
    }
};

TEST_F(CommonFixture, StartedAloneItLoadsTheShopAndMakesItActive) {
    world.Scenes().LoadScene(0);
    EXPECT_FALSE(topHolder->ActiveSelf()) << "hidden on creation";
    StepFor(1.0f);
    ASSERT_EQ(world.Scenes().SceneCount(), 2);
    EXPECT_EQ(world.Scenes().ActiveScene()->BuildIndex(), 1);
    EXPECT_TRUE(topHolder->ActiveSelf()) << "the switch shows the top bar";
    EXPECT_FALSE(thumbnailHolder->ActiveSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"1a.Awake (shop loaded)", "1b.Awake (shop loaded)"}));
}

TEST_F(CommonFixture, WithAGameManagerItLoadsNothing) {
    world.CreateObject("GameManager")->AddComponent<GameManager>();
    world.Scenes().LoadScene(0);
    StepFor(1.0f);
    EXPECT_EQ(world.Scenes().SceneCount(), 1);
}

TEST_F(CommonFixture, SwitchUnloadsTheOldSceneCompletelyBeforeLoadingTheNew) {
    world.Scenes().LoadScene(0);
    StepFor(1.0f);
    // Drops the entries from start-up so that the log describes the switch alone.
    log.clear();
    // The first argument is the scene to load and the second the one to unload.
    Common().LoadScene(2, 1);
    StepFor(0.28f);
    EXPECT_TRUE(log.empty()) << "nothing happens before the fade has covered the screen";
    StepFor(0.3f);
    // Both old markers go while the fade is at exactly 1, and the new ones wake without the shop
    // suffix, so the two scenes never overlap.
    EXPECT_EQ(log, (std::vector<std::string>{"1a.OnDestroy (covered)", "1b.OnDestroy (covered)", "2a.Awake",
                                             "2b.Awake"}));
    EXPECT_EQ(world.Scenes().ActiveScene()->BuildIndex(), 2);
    EXPECT_EQ(world.Scenes().SceneCount(), 2);
    EXPECT_EQ(fade->Alpha(), 1.0f) << "the new scene opens the fade itself";
}

TEST_F(CommonFixture, SecondCommonStuffDestroysItself) {
    world.Scenes().LoadScene(0);
    // A Ref turns false once its object is destroyed, which is how the copy is checked below.
    fe::Ref<CommonStuff> first = CommonStuff::instance;
    world.Scenes().Register(3, "CommonAgain", [this](fe::Scene&) {
        world.CreateObject("CommonStuff")->AddComponent<CommonStuff>();
    });
    // Additive loading keeps scene 0 and its CommonStuff alive, so the newcomer meets an existing
    // instance.
    world.Scenes().LoadScene(3, fe::LoadSceneMode::Additive);
    fe::Ref<fe::GameObject> copy = world.RootObjects(world.Scenes().GetSceneByBuildIndex(3)).at(0);
    world.Step(0.02f);
    EXPECT_FALSE(copy);
    EXPECT_EQ(CommonStuff::instance, first);
}

TEST_F(CommonFixture, MetaballSwitchWaitsItsDelayAndTheLastToEndDecides) {
    world.Scenes().LoadScene(0);
    // Added before the first step, early enough to stop the shop from loading.
    world.CreateObject("GameManager")->AddComponent<GameManager>();
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_FALSE(Switches().FeatureActive(0));

    Common().ToggleMetaballRendering(true, 0.0f);
    EXPECT_FALSE(Switches().FeatureActive(0)) << "a 0 s delay still waits for a later frame";
    world.Step(0.02f);
    EXPECT_TRUE(Switches().FeatureActive(0));
    EXPECT_TRUE(Switches().DepthTexture());

    // Both delays run side by side. The later call switches on at 0.5 s, but the earlier one ends
    // at 2 s and so has the final word.
    Common().ToggleMetaballRendering(false, 2.0f);
    Common().ToggleMetaballRendering(true, 0.5f);
    // 99 steps, one short of the 2 s delay.
    StepFor(1.98f);
    EXPECT_TRUE(Switches().FeatureActive(0)) << "not off at once";
    world.Step(0.02f);
    EXPECT_FALSE(Switches().FeatureActive(0)) << "the switch that ends last decides";
    EXPECT_FALSE(Switches().DepthTexture());
}

TEST_F(CommonFixture, PostProcessingAndTopBarSwitchAtOnce) {
    std::vector<std::string> calls;
    // Records the switch calls in order, so an extra or a missing call shows up as well as a wrong
    // final state.
    Switches().onFeatureActive = [&](int f, bool on) {
        calls.push_back(std::to_string(f) + (on ? "on" : "off"));
    };
    world.CreateObject("GameManager")->AddComponent<GameManager>();
    world.Scenes().LoadScene(0);
    world.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"1off"})) << "start-up turns post-processing off";
    Common().TogglePostProcessing(true);
    EXPECT_TRUE(Switches().FeatureActive(1));
    Common().ToggleTopHolder(true, false);
    EXPECT_TRUE(topHolder->ActiveSelf());
    world.Step(0.02f);
    // Feature 0 goes off in this later step, after both post-processing switches.
    EXPECT_EQ(calls, (std::vector<std::string>{"1off", "1on", "0off"}));
}

// A fade takes its duration divided by 0.02 in frames, such as 15 for 0.3 s. FadeOut is given no
// duration, so the 0.5 s in its case is its default.
TEST_F(CommonFixture, FadesTheCanvasGroupOverTheirDurationsAndCallBackWhenCovered) {
    world.CreateObject("GameManager")->AddComponent<GameManager>();
    world.Scenes().LoadScene(0);
    world.Step(0.02f);
    struct Case {
        bool in;
        float duration;
        int frames;
    };
    for (Case c : {Case{false, 0.5f, 25}, Case{true, 0.3f, 15}, Case{true, 1.0f, 50}}) {
        float from = c.in ? 0.0f : 1.0f, to = c.in ? 1.0f : 0.0f;
        // Sets the starting alpha directly, so a case does not depend on how the one before it
        // ended.
        fade->SetAlpha(from);
        int calls = 0;
        if (c.in)
            Common().FadeIn([&] { ++calls; }, c.duration);
        else
            Common().FadeOut();
        // Stops one frame early, where the alpha must have left its start without reaching its
        // end.
        StepFor(0.02f * (c.frames - 1));
        EXPECT_NE(fade->Alpha(), to) << c.duration;
        EXPECT_NE(fade->Alpha(), from) << c.duration;
        EXPECT_EQ(calls, 0) << c.duration;
        world.Step(0.02f);
        EXPECT_EQ(fade->Alpha(), to) << c.duration;
        // FadeOut takes no callback here, so its count stays at 0.
        EXPECT_EQ(calls, c.in ? 1 : 0) << c.duration;
    }
}

TEST_F(CommonFixture, ThumbnailFliesToTheHoldersCentreAtScaleThreeThenCallsBack) {
    world.CreateObject("GameManager")->AddComponent<GameManager>();
    world.Scenes().LoadScene(0);
    world.Step(0.02f);
    auto* thumbnail =
        static_cast<fe::RectTransform*>(world.CreateObject<fe::RectTransform>("Thumbnail")->transform());
    // Away from the centre, so that the flight has a distance to cover.
    thumbnail->SetPosition({4, 5, 0});
    bool done = false;
    Common().SetThumbnail(thumbnail, [&] { done = true; });
    EXPECT_TRUE(thumbnailHolder->ActiveSelf());
    EXPECT_EQ(thumbnailGroup->Alpha(), 0.0f);
    // The new parent must not move the thumbnail on screen: its world position is kept and its
    // local one changes.
    EXPECT_EQ(thumbnail->Parent(), thumbnailHolder->transform());
    EXPECT_EQ(thumbnail->Position(), glm::vec3(4, 5, 0)) << "re-parented where it was";
    EXPECT_EQ(Common().thumbnailRect.Get(), thumbnail);

    // After 15 frames the move and the fade-in are complete, while the scale is still on its way
    // to 3.
    StepFor(0.3f);
    EXPECT_EQ(thumbnailGroup->Alpha(), 1.0f);
    EXPECT_EQ(thumbnail->LocalPosition(), glm::vec3(0.0f)) << "at the centre after 0.3 s";
    EXPECT_GT(thumbnail->LocalScale().x, 1.0f);
    EXPECT_FALSE(done);
    // 14 more frames make 29 in all, or 0.58 s. The next one reaches 0.6 s, where the scale ends
    // and the callback runs.
    StepFor(0.28f);
    EXPECT_FALSE(done);
    StepFor(0.02f);
    EXPECT_TRUE(done);
    EXPECT_EQ(thumbnail->LocalScale(), glm::vec3(3.0f));
    EXPECT_EQ(thumbnail->LocalPosition(), glm::vec3(0.0f));
    Common().DisableThumbnailHolder();
    EXPECT_FALSE(thumbnailHolder->ActiveSelf());
}

} // namespace
