// The first level's hand through photo mode, on the real photo-mode screen with its swatches and
// effect buttons: when the shutter shows, where the hand goes for each control, and that nothing of
// it happens on other levels.
#include "game/photo_mode/PhotoRig.h"

#include "game/content/gameplay_ui/TutorialManagerPart.h"
#include "game/content/photo_mode/UIPhotoModePart.h"
#include "game/gameplay_ui/TutorialManager.h"
#include "game/photo_mode/UIPhotoMode.h"

#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>

using namespace frostova;

namespace {

constexpr float kFrame = 0.02f;

struct TutorialRig {
    fe::World world;
    GameFlowManager* hub = nullptr;
    UIPhotoModePart::Built photo;
    BackgroundColorPart::Built background;
    EffectRowPart::Built effectRow;
    TutorialManagerPart::Built tutorial;

    explicit TutorialRig(int level) {
        world.Service<fe::Input>().SetScreenSize({540.0f, 960.0f});
        frostova::testing::UseShippedAssets(world);
        auto master = LevelDataFile::Load(LevelDataFile::PathIn(FROSTOVA_SOURCE_ASSET_DIR));
        for (const CakeModel& cake : master->cakePrefabs) // no cake: only the screen matters here
            world.Prefabs().Register(cake.name, [this, name = cake.name](fe::Transform* parent) {
                return world.CreateObject(name, parent);
            });
        auto* manager = world.CreateObject("GameManager")->AddComponent<GameManager>();
        manager->MasterData = master;
        manager->currentLevelIndex = level;
        {
            fe::World::BuildBatch batch(world);
            GameplaySet::Built set = GameplaySet::Build(world);
            hub = world.CreateObject("GameFlowManager")->AddComponent<GameFlowManager>();
            GameplayScene::LinkHub(*hub, set);
            fe::RectTransform* canvas = fe::ui::Canvas(world, "GameplayCanvas");
            photo = UIPhotoModePart::Build(world, *canvas);
            background = BackgroundColorPart::Build(world, *photo.panels[0], *set.cakeHolder);
            effectRow = EffectRowPart::Build(world, *photo.panels[2]);
            PhotoEffectsPart::Built effects = PhotoEffectsPart::Build(world, *set.cakeHolder);
            GameplayScene::LinkEffects(effectRow, effects);
            tutorial = TutorialManagerPart::Build(world, photo, *background.manager, *effectRow.manager);
        }
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }
    // The half rounds to the nearest frame: 0.7 s is 35 frames, 0.56 s is 28 and 0.06 s is 3.
    void StepFor(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    void OpenPhotoMode() {
        hub->OnPhotoModeStartEvent.Raise();
        StepFor(1.0f); // popped in and pulsing
    }

    // Clicks a control by name, as a finger would, through its button.
    void Press(const std::string& name) {
        fe::Button* button = Find(name)->gameObject()->GetComponent<fe::Button>();
        ASSERT_TRUE(button) << name;
        // Raised on the button itself, past the pointer input, so layout and overlap play no part
        // here; the fingertip test covers those.
        button->onClick.Raise();
    }
    fe::RectTransform* Find(const std::string& name) const {
        for (fe::Transform* t : Descendants(photo.screen->transform()))
            if (t->gameObject()->Name() == name) return static_cast<fe::RectTransform*>(t);
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    // Breadth first, hidden objects included, which is how the glow is found while it does not
    // show. The list grows while it is walked, so it is indexed: an iterator would not survive the
    // growth.
    static std::vector<fe::Transform*> Descendants(fe::Transform* root) {
        std::vector<fe::Transform*> all{root};
        for (std::size_t i = 0; i < all.size(); ++i)
            for (fe::Transform* child : all[i]->Children())
                all.push_back(child);
        return all;
    }

    fe::RectTransform& Hand() const { return *tutorial.hand; }
    // Asks about the whole chain of parents, so a hand switched on inside a hidden screen does not
    // count as shown.
    bool HandShown() const { return Hand().gameObject()->ActiveInHierarchy(); }
    bool ShutterShown() const { return photo.cameraButton->gameObject()->ActiveInHierarchy(); }
    bool GlowShown() const { return Find("Glow")->gameObject()->ActiveInHierarchy(); }
    // Where the hand points: its pivot is its fingertip.
    glm::vec2 Tip() const { return glm::vec2(Hand().Position()); }
    bool TipAt(const fe::RectTransform& point) const {
        return glm::length(Tip() - glm::vec2(point.Position())) < 0.5f;
    }
    enum class Spot { BackgroundTab, EffectTab, Shutter };
    // The background tab is the fallback, also returned for a hand that is between two points. It
    // proves only that the hand is at neither of the others.
    Spot Where() const {
        if (TipAt(*tutorial.effectPoint)) return Spot::EffectTab;
        if (TipAt(*tutorial.capturePoint)) return Spot::Shutter;
        return Spot::BackgroundTab;
    }
};

TEST(TutorialManager, OnTheFirstLevelTheShutterStaysHiddenUntilTheHandHasReachedIt) {
    TutorialRig rig(0);
    EXPECT_FALSE(rig.ShutterShown());
    EXPECT_FALSE(rig.GlowShown()) << "the glow goes with the shutter";
    EXPECT_FALSE(rig.HandShown()) << "until photo mode opens";
    // Kept to show later that opening photo mode does not move the hand, although it opens a tab.
    const glm::vec2 start = rig.Tip();

    rig.hub->OnPhotoModeStartEvent.Raise();
    EXPECT_TRUE(rig.HandShown());
    EXPECT_FLOAT_EQ(rig.Hand().LocalScale().x, 3.0f);
    rig.StepFor(0.7f);
    EXPECT_NEAR(rig.Hand().LocalScale().x, 1.0f, 0.02f) << "popped down after 0.2 s and 0.5 s";
    float biggest = 0.0f;
    // Follows 0.6 s of the pulse and keeps the peak, since a single reading could catch the hand
    // at any size.
    for (int i = 0; i < 30; ++i, rig.Step())
        biggest = std::max(biggest, rig.Hand().LocalScale().x);
    EXPECT_NEAR(biggest, 1.1f, 0.01f) << "then pulses";
    EXPECT_EQ(rig.Tip(), start) << "photo mode opening its first tab itself is no step";
    EXPECT_FALSE(rig.ShutterShown());

    // Opening the colour tab by hand is the first step, and it sends the hand on to the effect
    // tab.
    rig.Press("PhotoTab0");
    rig.StepFor(0.7f);
    EXPECT_EQ(rig.Where(), TutorialRig::Spot::EffectTab);
    EXPECT_FALSE(rig.ShutterShown());

    rig.Press("PhotoTab2");
    // 28 frames are 0.56 s, just short of the 0.6 s move; three more make 0.62 s, just past it.
    rig.StepFor(0.56f);
    EXPECT_FALSE(rig.ShutterShown()) << "while the hand is on its way";
    rig.StepFor(0.06f);
    EXPECT_TRUE(rig.ShutterShown()) << "0.6 s after the second control";
    EXPECT_TRUE(rig.GlowShown());
    EXPECT_EQ(rig.Where(), TutorialRig::Spot::Shutter);
    rig.StepFor(0.4f);
    EXPECT_FLOAT_EQ(rig.photo.cameraButton->transform()->LocalScale().x, 1.0f) << "popped in";
}

// Each control is pressed on a fresh rig, because a step already taken changes what the next press
// does.
TEST(TutorialManager, EachStepBelongsToItsTabAndEveryButtonInIt) {
    struct Case {
        std::string control;
        TutorialRig::Spot hand;
        bool shutter;
    };
    // An effect control pressed first goes straight to the shutter, so the colour step is not a
    // condition for showing it.
    const Case cases[] = {
        {"PhotoTab0", TutorialRig::Spot::EffectTab, false},
        {"BackgroundColorItem0", TutorialRig::Spot::EffectTab, false},
        {"BackgroundColorItem3", TutorialRig::Spot::EffectTab, false},
        {"PhotoTab1", TutorialRig::Spot::BackgroundTab, false}, // the filter is no step
        {"PhotoTab2", TutorialRig::Spot::Shutter, true},
        {"EffectItem0", TutorialRig::Spot::Shutter, true},
        {"EffectItem2", TutorialRig::Spot::Shutter, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        TutorialRig rig(0);
        rig.OpenPhotoMode();
        // The rows of a tab are only active while it is open.
        if (c.control.rfind("Background", 0) == 0) rig.photo.panels[0]->gameObject()->SetActive(true);
        if (c.control.rfind("Effect", 0) == 0) rig.photo.panels[2]->gameObject()->SetActive(true);
        rig.Press(c.control);
        // Longer than the hand's move of 0.6 s, so it is read at rest.
        rig.StepFor(0.7f);
        EXPECT_EQ(rig.Where(), c.hand);
        EXPECT_EQ(rig.ShutterShown(), c.shutter);
        EXPECT_TRUE(rig.HandShown());
    }
}

TEST(TutorialManager, TheFirstControlMovesTheHandOnlyOnce) {
    TutorialRig rig(0);
    rig.OpenPhotoMode();
    rig.Press("PhotoTab0");
    rig.StepFor(0.3f);
    // The first press is 0.62 s old when the hand is checked. A move started over at 0.3 s would
    // last until 0.9 s and still be on its way.
    rig.Press("BackgroundColorItem1"); // mid-move: it does not start over
    rig.StepFor(0.32f);
    EXPECT_EQ(rig.Where(), TutorialRig::Spot::EffectTab);
    rig.Press("PhotoTab2");
    rig.StepFor(0.7f);
    // The colour tab has already had its move, so the hand has to stay at the shutter.
    rig.Press("PhotoTab0");
    rig.StepFor(0.7f);
    EXPECT_EQ(rig.Where(), TutorialRig::Spot::Shutter) << "the effect step was shown already";
}

// Straight to the shutter, back to the effect tab, and the second control takes it there again.
TEST(TutorialManager, TheSecondControlReplaysTheMoveToTheShutter) {
    TutorialRig skipping(0);
    skipping.OpenPhotoMode();
    skipping.Press("PhotoTab2");
    skipping.StepFor(0.7f);
    EXPECT_EQ(skipping.Where(), TutorialRig::Spot::Shutter);
    EXPECT_TRUE(skipping.ShutterShown());
    // Going straight to the shutter did not use up the first step, so this first press of the
    // colour tab still moves the hand, away from the shutter.
    skipping.Press("PhotoTab0");
    skipping.StepFor(0.7f);
    EXPECT_EQ(skipping.Where(), TutorialRig::Spot::EffectTab);
    // Unlike the first control, the second may move the hand again, and the shutter it has already
    // revealed stays.
    skipping.Press("PhotoTab2");
    skipping.StepFor(0.7f);
    EXPECT_EQ(skipping.Where(), TutorialRig::Spot::Shutter);
    EXPECT_TRUE(skipping.ShutterShown());
}

TEST(TutorialManager, OnOtherLevelsTheShutterIsNeverHiddenAndTheHandNeverShows) {
    for (int level : {1, 5}) {
        SCOPED_TRACE(level);
        TutorialRig rig(level);
        EXPECT_TRUE(rig.ShutterShown());
        rig.OpenPhotoMode();
        EXPECT_FALSE(rig.HandShown());
        // Colours, effects and colours again: the presses that would drive the hand on the first
        // level.
        for (const char* control : {"PhotoTab0", "PhotoTab2", "PhotoTab0"}) {
            rig.Press(control);
            // One frame is enough to catch a pop at its start, when the scale is off 1.
            rig.Step();
            EXPECT_TRUE(rig.ShutterShown()) << control;
            EXPECT_FLOAT_EQ(rig.photo.cameraButton->transform()->LocalScale().x, 1.0f) << "no pop";
        }
        rig.StepFor(0.7f);
        EXPECT_FALSE(rig.HandShown());
        EXPECT_TRUE(rig.ShutterShown());
    }
}

TEST(TutorialManager, TheFingertipRestsOnEachControlWithoutCoveringItsMiddle) {
    TutorialRig rig(0);
    rig.OpenPhotoMode();
    // The pivot is the fingertip, so it lies inside the control while the picture hangs off to one
    // side. The control's middle stays free for the player's own finger.
    auto expectOn = [&rig](const char* name) {
        SCOPED_TRACE(name);
        fe::RectTransform* control = rig.Find(name);
        EXPECT_TRUE(control->WorldRect().Contains(rig.Tip()));
        // A finger landing on the control's middle is not under the hand's picture.
        EXPECT_FALSE(rig.Hand().WorldRect().Contains(control->WorldRect().Center()));
    };
    expectOn("PhotoTab0");
    rig.Press("PhotoTab0");
    rig.StepFor(0.7f);
    expectOn("PhotoTab2");
    rig.Press("PhotoTab2");
    rig.StepFor(0.7f);
    expectOn("CameraButton");
    fe::UiRect hand = rig.Hand().WorldRect();
    // Checked at the shutter, the last stop, with one unit of tolerance at the screen's edge.
    EXPECT_GT(hand.y, -1.0f) << "on screen";
}

TEST(TutorialManager, DestroyedItLeavesTheHandStill) {
    TutorialRig rig(0);
    rig.OpenPhotoMode();
    rig.Press("PhotoTab0");
    rig.Step();
    fe::TweenManager& tweens = rig.world.Service<fe::TweenManager>();
    // The move has to be running when the manager goes, or the last check would pass by itself.
    ASSERT_TRUE(tweens.IsTweening(&rig.Hand()));
    rig.world.Destroy(rig.tutorial.manager->gameObject());
    rig.Step();
    // The tween belongs to the hand, which outlives the manager, so the manager has to stop it as
    // it is destroyed.
    EXPECT_FALSE(tweens.IsTweening(&rig.Hand()));
}

} // namespace
