// The gameplay HUD and its ingredient buttons, built as the gameplay scene builds them and driven by
// real pointer events at 1080 x 1920: the level label, the main menu's moments, the cream choice, the
// pour bar, the glitter choice and the pull-up drag.

#include "game/decorating/DecoratingFixture.h"

#include "game/content/gameplay_ui/CameraRigPart.h"
#include "game/gameplay_ui/CameraManager.h"
#include "game/gameplay_ui/UICreamButton.h"
#include "game/gameplay_ui/UIGlitterButton.h"

#include "engine/core/Input.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using namespace frostova;
using frostova::testing::DecoratingRig;
using frostova::testing::Tiered;

namespace {

// Shared with the rig, so the tolerances below are counted in the same frames that Frame() steps.
constexpr float kFrame = DecoratingRig::kFrame;

// The decorating rig with the camera rig and every cream and glitter on a template of its own.
struct HudRig : DecoratingRig {
    CameraRigPart::Built camera;
    std::vector<int> creamsPicked;
    int pullUps = 0;

    // `creams` of the catalogue offered on a cake of `layers` layers on one mould.
    void BuildHud(int layers, std::vector<IngredientType> creams, bool glitter = true, int played = 0) {
        // The template names and the glitter choice go into the catalogue before Build, so the
        // scene is built with them in place.
        for (auto& cream : master->CreamOptions)
            cream.creamButton = "CreamButton" + cream._name;
        for (auto& option : master->GlitterOptions)
            option.glitterButton = "GlitterButton" + option._name;
        master->LevelData[0].GlitterOptions = {IngredientType::Yellow, IngredientType::Pink,
                                               IngredientType::Blue};
        Build(Tiered(1, layers), glitter);
        // Level 0's creams are set between Build and Start. The list is moved from here, so
        // nothing below may read `creams`.
        master->LevelData[0].CreamOptions = std::move(creams);
        camera = CameraRigPart::Build(world, {{0.0f, 3.0f, 7.0f}, {0.0f, 1.0f, 0.0f}},
                                      {{0.0f, 3.0f, 7.0f}, {0.0f, 1.0f, 0.0f}}, 38.0f, glm::vec4(1.0f));
        // Has to be set before Start, because the label test reads the text straight after
        // BuildHud without stepping a frame.
        GameManager::instance->playedLevelCount = played;
        Start();
        // Subscribing after Start keeps anything raised during start-up out of the records. Both
        // lambdas hold `this`, so the rig must stay where it is once BuildHud has run.
        hub->OnCreamSelect.Subscribe([this](int cream) { creamsPicked.push_back(cream); });
        hub->OnPullUpEvent.Subscribe([this] { ++pullUps; });
    }

    // --- fingers
    void Push(fe::PointerEvent::Kind kind, glm::vec2 at, int finger = 0) {
        world.Service<fe::Input>().Push({kind, finger, at});
    }
    // The downcast is unchecked, so pass only UI widgets. The centre of the world rect is used
    // directly as a pointer position, which relies on canvas world units matching screen pixels.
    static glm::vec2 CentreOf(const fe::Transform& widget) {
        return static_cast<const fe::RectTransform&>(widget).WorldRect().Center();
    }
    // Down and up get a frame each, so a press moves time on by two frames. The centre is read
    // again for the up, which follows a widget that moved or changed scale in between.
    void Press(const fe::Transform& widget, int finger = 0) {
        Push(fe::PointerEvent::Kind::Down, CentreOf(widget), finger);
        Frame();
        Push(fe::PointerEvent::Kind::Up, CentreOf(widget), finger);
        Frame();
    }
    // Down and up arrive in one frame, the shortest possible touch.
    void Tap(const fe::Transform& widget) {
        Push(fe::PointerEvent::Kind::Down, CentreOf(widget));
        Push(fe::PointerEvent::Kind::Up, CentreOf(widget));
        Frame();
    }

    // --- what the HUD shows
    UICreamButton& Cream(int i) { return *ui->creamOptionBtns.at(static_cast<std::size_t>(i)); }
    UIGlitterButton& Glitter(int i) { return *ui->glitterOptionBtns.at(static_cast<std::size_t>(i)); }
    // `k` is the layer, and each layer has a slider of its own in the list.
    float Slider(int k) { return ui->creamPourSlider.at(static_cast<std::size_t>(k))->Value(); }
    std::vector<bool> Frames() {
        std::vector<bool> on;
        for (auto& frame : ui->creamBars)
            on.push_back(frame->ActiveSelf());
        return on;
    }
    // Shown buttons, in list order.
    std::vector<int> ShownCreams() {
        // A cream counts as shown only when both its own object and its holder are active, since
        // either one can take it out of the choice. Parents are not looked at, and the result
        // holds indices, not ingredient types.
        std::vector<int> shown;
        for (std::size_t i = 0; i < ui->creamOptionBtns.size(); ++i)
            if (ui->creamOptionBtns[i]->gameObject()->ActiveSelf() &&
                Cream(static_cast<int>(i)).holder->ActiveSelf())
                shown.push_back(static_cast<int>(i));
        return shown;
    }
    // Each button's time, from `since`, at which its body has popped in to full size.
    std::vector<double> PoppedIn(const std::function<fe::GameObject*(int)>& body, int count, double since) {
        std::vector<double> at(static_cast<std::size_t>(count), -1.0);
        for (int frame = 0; frame < 60; ++frame) {
            Frame();
            for (int i = 0; i < count; ++i)
                if (at[static_cast<std::size_t>(i)] < 0.0 &&
                    std::abs(body(i)->transform()->LocalScale().x - 1.0f) < 1e-4f)
                    at[static_cast<std::size_t>(i)] = Seconds() - since;
        }
        return at;
    }
    // Steps until the pour ends and the cream choice opens again; returns the start of that frame.
    double UntilChoiceOpens() {
        for (int frame = 0; frame < 500; ++frame) {
            double before = Seconds();
            Frame();
            if (ui->creamOptionCanvasGroup->BlocksRaycasts()) return before;
        }
        ADD_FAILURE() << "the choice never opened";
        return Seconds();
    }
    // Steps by time alone, without waiting for an event, and the extra time lets the choice after
    // the pour open.
    void FinishPour() { StepFor(1.0f + PourSeconds() + 0.1f); }
};

// Gives each test a fresh rig, but BuildHud still has to be called first. Tests that loop over
// cases use plain TEST and a local rig, so that each case starts from a new world.
struct HudFixture : ::testing::Test, HudRig {};

TEST(HudLevel, TheLabelShowsThePlayedCountPlusOneWithAtLeastTwoDigits) {
    const std::pair<int, const char*> cases[] = {
        {0, "LEVEL 01"}, {9, "LEVEL 10"}, {123, "LEVEL 124"}, {2147483647, "LEVEL 2147483648"}};
    for (const auto& [played, label] : cases) {
        HudRig rig;
        rig.BuildHud(1, {IngredientType::Pink}, true, played);
        EXPECT_EQ(rig.ui->levelCountText->Content(), label) << played;
    }
}

TEST_F(HudFixture, TheMenuFadesInAndRaisesTheOrderAtOnePointFiveFiveThenTheStartPopsInAndPulses) {
    BuildHud(1, {IngredientType::Pink});
    std::optional<double> reference;
    // Captures the local by reference, and stays empty until the event comes, which lets the test
    // tell "not yet" from a time of zero.
    hub->OnTargetReferenceEvent.Subscribe([this, &reference](const std::optional<std::string>&) {
        reference = Seconds() + kFrame; // the end of the frame it comes in
    });
    fe::CanvasGroup& menu = *ui->mainMenuCanvasGroup;
    fe::Transform& start = *ui->startButtonRect;
    EXPECT_FLOAT_EQ(menu.Alpha(), 0.0f);
    EXPECT_FALSE(menu.BlocksRaycasts());
    EXPECT_FLOAT_EQ(start.LocalScale().x, 0.0f);
    float hintAlpha = ui->tapToStartText->Alpha();
    // Stops just before the fade's end at 0.55 s; the 0.04 s step further down then crosses it, so
    // the two groups of checks sit on either side of that moment.
    while (Seconds() < 0.53)
        Frame();
    EXPECT_LT(menu.Alpha(), 1.0f);
    EXPECT_FALSE(reference) << "not before the fade ends";
    StepFor(0.04f);
    EXPECT_FLOAT_EQ(menu.Alpha(), 1.0f);
    ASSERT_TRUE(reference);
    EXPECT_NEAR(*reference, 0.55, 1.5 * kFrame);
    EXPECT_TRUE(menu.BlocksRaycasts());

    // The pop-in (0.5 s, overshooting), then the pulse up to 1.03 and the blinking hint.
    float most = 0.0f;
    // The pop-in starts at about 0.55 s and lasts 0.5 s, ending near 1.05 s. Stopping at 1.03 s
    // keeps the whole loop inside it, and the 0.06 s step afterwards leaves it behind.
    while (Seconds() < 1.03) {
        Frame();
        most = std::max(most, start.LocalScale().x);
        EXPECT_FLOAT_EQ(ui->tapToStartText->Alpha(), hintAlpha) << "the hint waits for the pulse";
    }
    EXPECT_GT(most, 1.05f) << "out-back overshoots";
    StepFor(0.06f);
    float pulse = 0.0f, hintLeast = 1.0f;
    // Both the pulse's peak and the hint's faintest point have to fall within these 40 frames. The
    // scale may not dip below 1, so the pulse swings only upwards from the resting size.
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
        pulse = std::max(pulse, start.LocalScale().x);
        hintLeast = std::min(hintLeast, ui->tapToStartText->Alpha());
        EXPECT_GE(start.LocalScale().x, 1.0f - 1e-4f);
    }
    EXPECT_NEAR(pulse, 1.03f, 0.002f);
    EXPECT_NEAR(hintLeast, 0.7f, 0.02f);

    // Starting the level must also end the hint's endless blink, which is why the text is looked
    // up as a tween target below.
    Tap(start);
    EXPECT_FALSE(start.Parent()->gameObject()->ActiveSelf());
    EXPECT_FALSE(ui->levelCountHolder->ActiveSelf());
    EXPECT_FALSE(fe::TweenManager::Current().IsTweening(ui->tapToStartText.Get())) << "the blink stopped";
}

TEST_F(HudFixture, CreamButtonsPopInStaggeredAndGlitterButtonsOneStepLater) {
    BuildHud(1, {IngredientType::Pink, IngredientType::Blue, IngredientType::Yellow, IngredientType::Purple});
    PlaceSticker();
    // Read before the call, so the stagger is measured from the moment the options are asked for.
    double shown = Seconds();
    ui->ShowCreamOptions();
    // Expected at full size after 0.2, 0.3, 0.4 and 0.5 s, one step of 0.1 s per place in the
    // list.
    auto creams = PoppedIn([this](int i) { return Cream(i).holder.Get(); }, 4, shown);
    std::optional<double> poured;
    // The frame's start; the pour ends in an animation's callback, so what it starts may move a frame on.
    hub->OnCreamPourCompleteEvent.Subscribe([&] { poured = Seconds(); });
    Press(*Cream(0).transform());
    while (!poured)
        Frame();
    // Measured from the end of the pour. The glitters should be full at 0.3, 0.4 and 0.5 s, so the
    // first one lands when the second cream would.
    auto glitters = PoppedIn([this](int i) { return Glitter(i).holder.Get(); }, 3, *poured);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(creams[static_cast<std::size_t>(i)], 0.2 + 0.1 * i, 0.5 * kFrame) << "cream " << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(glitters[static_cast<std::size_t>(i)], 0.3 + 0.1 * i, 1.5 * kFrame) << "glitter " << i;
}

TEST_F(HudFixture, APressPicksThenTellsTheHudThenPoursThenTapsAndASecondPressInTheChoicePoursNothing) {
    BuildHud(3, {IngredientType::Pink, IngredientType::Blue, IngredientType::Yellow});
    PlaceSticker();
    StepFor(0.5f);
    std::vector<std::string> order;
    // Notes the state at the instant of the pick: the group must still be open, and no haptic
    // pulse may have come yet. Either one out of order changes the recorded strings, so the single
    // "pick" below proves the sequence.
    hub->OnCreamSelect.Subscribe([&](int) {
        order.push_back(ui->creamOptionCanvasGroup->BlocksRaycasts() ? "pick" : "pick after the HUD");
        if (!haptics.pulses.empty()) order.push_back("tap before the pick");
    });
    // Two fingers on two creams in one frame: the first down takes the choice.
    Push(fe::PointerEvent::Kind::Down, CentreOf(*Cream(1).transform()), 0);
    Push(fe::PointerEvent::Kind::Down, CentreOf(*Cream(2).transform()), 1);
    Frame();
    // The first down closes the group within the frame, so the second finger's down finds nothing
    // to pick although its button is still on screen.
    EXPECT_EQ(order, std::vector<std::string>{"pick"});
    EXPECT_EQ(creamsPicked, std::vector<int>{static_cast<int>(IngredientType::Blue)});
    EXPECT_FALSE(ui->creamOptionCanvasGroup->BlocksRaycasts());
    ASSERT_EQ(haptics.pulses.size(), 1u);
    EXPECT_EQ(haptics.pulses[0].kind, fe::HapticKind::Light);
    Push(fe::PointerEvent::Kind::Up, CentreOf(*Cream(1).transform()), 0);
    Push(fe::PointerEvent::Kind::Up, CentreOf(*Cream(2).transform()), 1);
    Frame();
    // Cream 0 was not touched before, so it is the closed group that must stop this press, not a
    // mark on a used button.
    Press(*Cream(0).transform()); // later in the same choice, while it pours
    EXPECT_EQ(creamsPicked.size(), 1u);
    FinishPour();
    EXPECT_NEAR(Slider(0), 1.0f / 3.0f, 1e-4f) << "the press poured once";
    // Starts at 1 because the first layer was poured above. Two more presses on the same button
    // make three blue picks.
    for (int layer = 1; layer < 3; ++layer) {
        EXPECT_EQ(ShownCreams(), (std::vector<int>{0, 1, 2})) << "three creams: all back for layer " << layer;
        // The third button is full at 0.2 + 2 * 0.1 = 0.4 s, so half a second lets the choice
        // finish popping in before the press.
        StepFor(0.5f);
        Press(*Cream(1).transform()); // the same cream again
        FinishPour();
    }
    const int blue = static_cast<int>(IngredientType::Blue);
    EXPECT_EQ(creamsPicked, (std::vector<int>{blue, blue, blue}));
}

// The level is over and the next, with fewer creams, is current before this scene has gone: a press on
// a cream the next level does not offer picks nothing (it used to throw out of the game).
TEST_F(HudFixture, APressOnACreamTheNowCurrentLevelDoesNotOfferPicksNothing) {
    BuildHud(3, {IngredientType::Pink, IngredientType::Blue, IngredientType::Yellow});
    PlaceSticker();
    StepFor(0.5f);
    master->LevelData[0].CreamOptions = {IngredientType::Pink, IngredientType::Blue};
    Press(*Cream(2).transform());
    EXPECT_TRUE(creamsPicked.empty());
    Press(*Cream(1).transform());
    EXPECT_EQ(creamsPicked, std::vector<int>{static_cast<int>(IngredientType::Blue)});
}

TEST_F(HudFixture, WithFourCreamsAUsedCreamLeavesTheChoiceAndTheOthersKeepTheirPlaces) {
    BuildHud(3, {IngredientType::Pink, IngredientType::Blue, IngredientType::Yellow, IngredientType::Purple});
    PlaceSticker();
    Press(*Cream(2).transform());
    double shown = UntilChoiceOpens();
    EXPECT_EQ(ShownCreams(), (std::vector<int>{0, 1, 3}));
    EXPECT_FALSE(Cream(2).gameObject()->ActiveSelf()) << "the whole button off";
    // Button 2 is switched off, so its entry in the result means nothing; the check below uses
    // only button 3.
    auto at = PoppedIn([this](int i) { return Cream(i).holder.Get(); }, 4, shown);
    // Place 3 gives 0.5 s. Closing the gap left by button 2 would give 0.4 s, well outside the
    // tolerance.
    EXPECT_NEAR(at[3], 0.2 + 0.3, 1.5 * kFrame) << "its first stagger step, not the next free one";
    Press(*Cream(0).transform());
    UntilChoiceOpens();
    EXPECT_EQ(ShownCreams(), (std::vector<int>{1, 3}));
}

TEST_F(HudFixture, EachCreamButtonKeepsOneGlowPulseHoweverOftenItIsShown) {
    BuildHud(3, {IngredientType::Pink, IngredientType::Blue, IngredientType::Yellow});
    PlaceSticker();
    StepFor(0.6f);
    // Pours two of the three layers. Each pour ends by showing the choice again, so by now the
    // buttons have been shown three times.
    for (int layer = 0; layer < 2; ++layer) {
        Press(*Cream(0).transform());
        FinishPour();
    }
    auto& tweens = fe::TweenManager::Current();
    // KillTarget returns how many tweens it ended, so 2 or more would mean that pulses pile up
    // with each showing. It also stops the pulse, so nothing that needs the glow can follow.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tweens.KillTarget(Cream(i).glowImg.Get()), 1) << "cream " << i;
}

TEST(HudBar, EachLayersSliderRunsOverItsOwnShareAndTheFrameFitsTheLayerCount) {
    struct Case {
        // One layer has no frame, two light the first and three light the second.
        int layers;
        std::vector<bool> frames;
    } cases[] = {{1, {false, false}}, {2, {true, false}}, {3, {false, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layers);
        HudRig rig;
        rig.BuildHud(c.layers, {IngredientType::Pink, IngredientType::Blue});
        rig.PlaceSticker();
        EXPECT_EQ(rig.Frames(), c.frames);
        auto n = static_cast<float>(c.layers);
        for (int k = 0; k < c.layers; ++k) {
            rig.StepFor(0.6f);
            // Alternates between the two creams, 0, 1, 0, so a layer does not repeat the one
            // before it.
            rig.Press(*rig.Cream(k % 2).transform());
            for (float value : {0.0f, 0.5f, 1.0f}) {
                // Sets the slider by hand during the pour, and reads it back with no frame in
                // between, so the running pour cannot overwrite it. For layer 1 of 3 at 0.5 the
                // result is (1 + 0.5) / 3 = 0.5.
                rig.ui->UpdatePourSlider(value);
                EXPECT_NEAR(rig.Slider(k), (static_cast<float>(k) + value) / n, 1e-5f) << "layer " << k;
                // Finished layers must stay at the end of their share while a later one moves;
                // with three layers, layer 0 stays at 1/3.
                for (int earlier = 0; earlier < k; ++earlier)
                    EXPECT_NEAR(rig.Slider(earlier), static_cast<float>(earlier + 1) / n, 1e-5f);
            }
            // Lets the real pour end, so the next layer becomes current and the choice opens for
            // the next press.
            rig.FinishPour();
        }
    }
}

TEST(HudGlitter, WithoutGlitterThePullUpShowsInTheFrameThePourEndsAndTheHolderStillComesOn) {
    for (bool glitter : {false, true}) {
        SCOPED_TRACE(glitter ? "glitter" : "no glitter");
        HudRig rig;
        rig.BuildHud(1, {IngredientType::Pink});
        // Changed after the HUD has started but before the pour, so the HUD must look at the flag
        // when the pour ends.
        rig.master->LevelData[0].hasGlitters = glitter;
        rig.PlaceSticker();
        rig.StepFor(0.6f);
        bool shownAtEnd = false;
        rig.hub->OnCreamPourCompleteEvent.Subscribe(
            [&] { shownAtEnd = true; }); // after the HUD's own listener
        rig.Press(*rig.Cream(0).transform());
        while (!shownAtEnd)
            rig.Frame();
        // The loop leaves at the end of the frame that raised the event, so no later frame can
        // have shown the button.
        EXPECT_EQ(rig.ui->pullUpBtn->ActiveSelf(), !glitter);
        EXPECT_EQ(rig.ui->glitterOptionBtns.size(), glitter ? 3u : 0u);
        EXPECT_FALSE(rig.ui->glitterOptionsHolder->ActiveSelf());
        rig.StepFor(0.6f + kFrame);
        EXPECT_TRUE(rig.ui->glitterOptionsHolder->ActiveSelf()) << "on after 0.6 s";
        if (!glitter) continue;
        rig.Tap(*rig.Glitter(1).transform());
        // Just over the 0.2 s after which the holder goes off.
        rig.StepFor(0.25f);
        EXPECT_FALSE(rig.ui->glitterOptionsHolder->ActiveSelf()) << "off 0.2 s after the pick";
    }
}

// The screen is 1920 high, so a hundredth is 19.2 pixels: 19.19 must not lift and 19.25 must. In
// the stepped case the first move of 30 already lifts, and the moves to 60 and 200 must not count
// again.
TEST(HudPullUp, OnlyADragOfMoreThanAHundredthOfTheScreenUpLiftsAndOnlyOnce) {
    struct Case {
        const char* what;
        std::vector<glm::vec2> moves; // pixels from the press, y up
        int pullUps;
    } cases[] = {
        {"a hundredth up, less a float's rounding", {{0.0f, 12.0f}, {0.0f, 19.19f}}, 0},
        {"just over a hundredth", {{0.0f, 12.0f}, {0.0f, 19.25f}}, 1},
        {"well up, in steps", {{0.0f, 30.0f}, {0.0f, 60.0f}, {0.0f, 200.0f}}, 1},
        {"sideways", {{150.0f, 0.0f}, {400.0f, 5.0f}}, 0},
        {"down", {{0.0f, -40.0f}, {0.0f, -200.0f}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HudRig rig;
        rig.BuildHud(1, {IngredientType::Pink}, false);
        // Raised by hand to skip the sticker, cream and glitter steps and bring the pull-up button
        // straight on.
        rig.hub->OnGlitterPourCompleteEvent.Raise();
        rig.StepFor(0.6f);
        ASSERT_TRUE(rig.ui->pullUpBtn->ActiveInHierarchy());
        // Kept from before the drag, because each move is an offset from this point and the button
        // goes off once it lifts.
        glm::vec2 at = HudRig::CentreOf(*rig.ui->pullUpBtn->transform());
        rig.Push(fe::PointerEvent::Kind::Down, at);
        rig.Frame();
        for (glm::vec2 move : c.moves) {
            rig.Push(fe::PointerEvent::Kind::Move, at + move);
            rig.Frame();
        }
        rig.Push(fe::PointerEvent::Kind::Up, at + c.moves.back());
        rig.Frame();
        EXPECT_EQ(rig.pullUps, c.pullUps);
        // The button stays for another try after a drag that did not lift, and goes off after one
        // that did.
        EXPECT_EQ(rig.ui->pullUpBtn->ActiveSelf(), c.pullUps == 0);
        if (c.pullUps == 0) continue;
        rig.StepFor(0.3f);
        EXPECT_FLOAT_EQ(rig.ui->mainMenuCanvasGroup->Alpha(), 0.0f);
        EXPECT_FALSE(rig.ui->mainMenuCanvasGroup->BlocksRaycasts());
    }
}

} // namespace
