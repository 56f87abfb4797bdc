/*
 * Checks the panel that shows the order picture: how the picture arrives, how it zooms in and out,
 * and when the panel hides. ReferenceRig builds a small world with the panel, the event hub, the
 * photo store and a recording analytics service. Tests send a picture name through the hub or
 * raise a button's onClick directly, step the world in fixed frames, and read the widgets back.
 * Zoom tests call Landed() first, so that the opening flight is over. ExpectZoomed and
 * ExpectInPlace describe the two resting states, and hold only once the tweens have ended.
 */
#include "game/core/TestLevels.h"

#include "game/content/core/CommonStuffPart.h"
#include "game/content/gallery/PhotoGalleryManagerPart.h"
#include "game/content/gameplay_ui/UITargetReferencePart.h"
#include "game/core/CommonStuff.h"
#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/gallery/PhotoGalleryManager.h"
#include "game/gameplay_ui/UITargetReference.h"
#include "game/services/AnalyticsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/analytics/AnalyticsServices.h"
#include "engine/platform/analytics/RecordingGameAnalytics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiBuild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace frostova;

namespace {

// The waits in the tests are whole multiples of this step; 0.14 s, for instance, is 7 frames.
constexpr float kFrame = 0.02f;

// Compares by distance, since a tweened position can end a rounding error away from its target.
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::length(a - b) < 0.01f;
}

// The gameplay canvas's reference panel with the hub, the common scene's thumbnail holder (the order
// thumbnail carried over from the shop, unless told otherwise), the photo store and analytics.
struct ReferenceRig {
    fe::LogCapture log;
    fe::World world;
    // Initialised from `world`, so it must stay declared after it. `log` comes before both, so it
    // is capturing while they are set up and torn down.
    fe::RecordingGameAnalytics& analytics =
        world.Service<fe::AnalyticsServices>().Install(std::make_unique<fe::RecordingGameAnalytics>());
    GameFlowManager* hub = nullptr;
    CommonStuff* common = nullptr;
    PhotoGalleryManager* store = nullptr;
    fe::RectTransform* carried = nullptr;
    UITargetReferencePart::Built panel;

    // CarriedFrame fills the thumbnail holder, NoFrame leaves it empty, and None builds no common
    // scene at all. `carried` stays null in the last two, and `common` in the last.
    enum class Common { CarriedFrame, NoFrame, None };

    explicit ReferenceRig(Common with = Common::CarriedFrame) {
        // Set before the canvases are built, so they are laid out for this size from the start.
        world.Service<fe::Input>().SetScreenSize({540.0f, 960.0f});
        world.CreateObject("GameManager")->AddComponent<GameManager>()->MasterData =
            frostova::testing::MakeMaster(1);
        world.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
        store = PhotoGalleryManagerPart::Build(world).manager;
        if (with != Common::None) {
            // The batch closes with this block, before the thumbnail is handed over below.
            fe::World::BuildBatch batch(world);
            common = CommonStuffPart::Build(world, *fe::ui::Canvas(world, "CommonCanvas", 100)).common;
        }
        if (with == Common::CarriedFrame) {
            // The shop's order frame, flown into the holder as the shop's start button does.
            carried = fe::ui::Rect(world, "OrderThumbnail", fe::ui::Canvas(world, "ShopCanvas"),
                                   {.position = {0.0f, 380.0f}, .size = {220.0f, 220.0f}});
            fe::ui::Image(carried, {.sprite = "panel"});
            common->SetThumbnail(carried, [] {});
        }
        hub = world.CreateObject("GameFlowManager")->AddComponent<GameFlowManager>();
        panel = UITargetReferencePart::Build(world, *fe::ui::Canvas(world, "GameplayCanvas"));
        StepFor(0.7f); // start-up, and the carried frame has grown in its holder
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }
    // Rounds to the nearest frame, so a quotient such as 34.9999 for 0.7 s still gives 35 frames,
    // not 34.
    void StepFor(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    UITargetReference& Panel() const { return *panel.panel; }
    fe::CanvasGroup& Group() const { return *panel.group; }
    // Needs both flags, since either one alone would leave the panel partly switched off.
    bool TakesInput() const { return Group().BlocksRaycasts() && Group().Interactable(); }
    // Looks up through the parents, so a picture inside a hidden panel counts as hidden even if
    // its own object is still on.
    bool PictureShown() const { return panel.picture->gameObject()->ActiveInHierarchy(); }
    bool BackdropShown() const { return panel.backdrop->gameObject()->ActiveInHierarchy(); }
    fe::Transform& Picture() const { return *panel.picture->transform(); }
    float CloseScale() const { return panel.closeButton->transform()->LocalScale().x; }
    // The slot's mask, the slot's picture and the frame behind it: all on, or all off while zoomed.
    std::vector<bool> Clipping() const {
        return {panel.slot->gameObject()->GetComponent<fe::Mask>()->Enabled(), panel.slot->Enabled(),
                panel.frame->Enabled()};
    }
    // Not the opposite of Unclipped: if only some of the three parts are switched, both return
    // false, so a half-done change fails either check.
    bool Clipped() const { return Clipping() == std::vector<bool>{true, true, true}; }
    bool Unclipped() const { return Clipping() == std::vector<bool>{false, false, false}; }
    // Counts over everything recorded since the rig was built, so expected numbers are running
    // totals.
    int ZoomEvents() const {
        int count = 0;
        for (const auto& design : analytics.designs)
            count += design.eventId == "button_click:photo_zoom_reference";
        return count;
    }
    std::shared_ptr<fe::Sprite> Sprite(const char* name) {
        return world.Service<fe::SpriteLibrary>().Get(name);
    }
    // The picture up and landed.
    void Landed() {
        // The flight takes 0.4 s, so half a second leaves the frame landed and the picture
        // showing.
        hub->SetTargetReference("heart");
        StepFor(0.5f);
    }
    void ExpectZoomed() const {
        EXPECT_TRUE(Panel().isZoom);
        EXPECT_TRUE(BackdropShown());
        EXPECT_FLOAT_EQ(panel.backdrop->Alpha(), 0.5f);
        EXPECT_TRUE(Unclipped());
        // Compares world positions, because the zoom point is not where the picture rests in its
        // slot.
        EXPECT_TRUE(Near(Picture().Position(), panel.zoomPoint->Position()));
        EXPECT_FLOAT_EQ(Picture().LocalScale().x, 7.5f);
        EXPECT_FLOAT_EQ(CloseScale(), 1.0f);
    }
    void ExpectInPlace() const {
        EXPECT_FALSE(Panel().isZoom);
        EXPECT_FALSE(BackdropShown());
        EXPECT_TRUE(Clipped());
        // Home is local zero, the picture's place in its own parent, wherever the panel lies on
        // screen.
        EXPECT_TRUE(Near(Picture().LocalPosition(), glm::vec3(0.0f)));
        EXPECT_FLOAT_EQ(Picture().LocalScale().x, 1.0f);
        EXPECT_FLOAT_EQ(CloseScale(), 0.0f);
    }
};

// Builds the rig with the carried frame for each test. Tests that need another setup, or several
// rigs in a loop, use plain TEST and make their own.
struct ReferenceFixture : ReferenceRig, ::testing::Test {};

// --- the picture

TEST_F(ReferenceFixture, HiddenUntilTheFirstPicture) {
    // The rig has already run for 0.7 s, so the panel stays hidden because no picture was asked
    // for, not because a fade is still going.
    EXPECT_EQ(Group().Alpha(), 0.0f);
    EXPECT_FALSE(TakesInput());
    EXPECT_FALSE(BackdropShown());
    EXPECT_EQ(carried->Parent(), common->thumbnailHolder.Get()) << "still carried";
}

TEST_F(ReferenceFixture, TheFirstPictureFliesTheCarriedFrameIntoTheSlot) {
    hub->SetTargetReference("heart");
    EXPECT_EQ(carried->Parent(), panel.rect) << "taken over where it was";
    EXPECT_FALSE(common->thumbnailHolder->gameObject()->ActiveSelf());
    EXPECT_FALSE(PictureShown()) << "the frame flies in first";
    EXPECT_FALSE(TakesInput());
    // The sprite is set at once, although the picture stays hidden until the frame has covered
    // most of its way.
    EXPECT_EQ(panel.picture->SourceSprite(), Sprite("heart"));
    glm::vec3 from = carried->Position();
    // Seven frames in, about a third of the 0.4 s move, when the tilt and the change of place both
    // show.
    StepFor(0.14f);
    EXPECT_NE(carried->LocalEulerAngles().z, 0.0f) << "a punch of its tilt";
    EXPECT_FALSE(Near(carried->Position(), from));
    EXPECT_FALSE(TakesInput());
    // Now 0.3 s in. The frame is switched off here but its move runs on, so its position is
    // checked once more at 0.4 s.
    StepFor(0.16f); // the panel's fade has ended
    EXPECT_TRUE(PictureShown());
    EXPECT_FALSE(carried->gameObject()->ActiveSelf());
    EXPECT_TRUE(TakesInput());
    EXPECT_FLOAT_EQ(carried->LocalScale().x, 1.0f);
    // The frame was made 220 wide, so it has also been resized to fit on its way.
    EXPECT_EQ(carried->SizeDelta(), glm::vec2(150.0f));
    EXPECT_FALSE(Near(carried->Position(), Picture().Position())) << "the move takes 0.4 s";
    StepFor(0.1f);
    EXPECT_TRUE(Near(carried->Position(), Picture().Position()));
    // Folds the angle to the nearest turn, so 359.9999 degrees reads as -0.0001 and passes as
    // upright.
    EXPECT_NEAR(std::remainder(carried->LocalEulerAngles().z, 360.0f), 0.0f, 1e-3f);
}

TEST_F(ReferenceFixture, LaterPicturesOnlySwapTheSprite) {
    Landed();
    glm::vec3 landedAt = carried->Position();
    hub->SetTargetReference("star");
    EXPECT_EQ(panel.picture->SourceSprite(), Sprite("star"));
    EXPECT_TRUE(PictureShown());
    EXPECT_TRUE(TakesInput());
    EXPECT_FALSE(carried->gameObject()->ActiveSelf());
    // Asked before any further frame, so a flight started by the second picture would still be
    // running and be found.
    EXPECT_FALSE(world.Service<fe::TweenManager>().IsTweening(carried)) << "no second flight";
    StepFor(0.5f);
    EXPECT_EQ(carried->Position(), landedAt);
}

TEST_F(ReferenceFixture, NoPictureHidesTheWholePanelEvenWhenZoomed) {
    Landed();
    panel.pictureButton->onClick.Raise();
    // Stops a third of the way through the 0.3 s scale, so the panel has to hide in the middle of
    // a zoom.
    StepFor(0.1f);
    hub->SetTargetReference(std::nullopt);
    EXPECT_FALSE(panel.rect->gameObject()->ActiveSelf());
    EXPECT_FALSE(BackdropShown()) << "the zoomed picture's backdrop goes with it";
    EXPECT_FALSE(PictureShown());
}

TEST(UITargetReference, WithoutACarriedFrameThePanelFadesInWithThePicture) {
    // An empty holder and a missing one must look the same to the player.
    for (auto with : {ReferenceRig::Common::NoFrame, ReferenceRig::Common::None}) {
        SCOPED_TRACE(with == ReferenceRig::Common::None ? "no common scene" : "nothing carried");
        ReferenceRig rig(with);
        rig.hub->SetTargetReference("heart");
        EXPECT_TRUE(rig.PictureShown()) << "nothing to fly: the picture is there at once";
        EXPECT_EQ(rig.panel.picture->SourceSprite(), rig.Sprite("heart"));
        // Input waits for the fade even though the picture is already on; 0.3 s later both are
        // ready.
        EXPECT_FALSE(rig.TakesInput());
        rig.StepFor(0.3f);
        EXPECT_EQ(rig.Group().Alpha(), 1.0f);
        EXPECT_TRUE(rig.TakesInput());
    }
}

TEST_F(ReferenceFixture, AnUnknownPictureIsReportedAndTheSlotKeepsItsPicture) {
    auto before = panel.picture->SourceSprite();
    hub->SetTargetReference("NoSuchOrderPicture");
    // A failed lookup must not blank the slot; the name has to appear in the log instead.
    EXPECT_EQ(panel.picture->SourceSprite(), before);
    EXPECT_TRUE(log.Contains("order picture NoSuchOrderPicture is not shown"));
}

// --- zoom

TEST_F(ReferenceFixture, ZoomingInAndOutOverTheBackdrop) {
    Landed();
    panel.pictureButton->onClick.Raise();
    EXPECT_TRUE(BackdropShown());
    EXPECT_TRUE(Unclipped()) << "the mask itself is off, not only its picture";
    EXPECT_EQ(ZoomEvents(), 1);
    // The move and the backdrop's fade are over by 0.2 s, while the scale runs to 0.3 s, so the
    // two are checked apart.
    StepFor(0.2f);
    EXPECT_FLOAT_EQ(panel.backdrop->Alpha(), 0.5f);
    EXPECT_TRUE(Near(Picture().Position(), panel.zoomPoint->Position()));
    EXPECT_LT(Picture().LocalScale().x, 7.5f) << "the scale takes 0.3 s";
    StepFor(0.1f);
    ExpectZoomed();

    panel.closeButton->onClick.Raise();
    // The way back takes 0.3 s. The checks fall at 0.1, 0.28 and 0.32 s: backdrop gone, still
    // unclipped just before the end, then in place just after it.
    StepFor(0.1f);
    EXPECT_FALSE(BackdropShown()) << "faded out in 0.1 s, then hidden";
    StepFor(0.18f);
    EXPECT_TRUE(Unclipped()) << "clipped again only once the picture is home";
    StepFor(0.04f);
    ExpectInPlace();
    EXPECT_EQ(ZoomEvents(), 1) << "zooming out does not report";
}

TEST(UITargetReference, EachOfTheThreeButtonsToggles) {
    enum Which { PictureButton, CloseButton, BackdropButton };
    // The picture button closes as well as opens, and the last row alternates to show that
    // repeated zooms leave nothing behind.
    const std::vector<std::vector<Which>> cases = {
        {PictureButton, PictureButton},
        {PictureButton, CloseButton},
        {PictureButton, BackdropButton, PictureButton, BackdropButton, PictureButton},
    };
    for (const auto& taps : cases) {
        SCOPED_TRACE(::testing::PrintToString(taps));
        ReferenceRig rig;
        rig.Landed();
        int zoomIns = 0;
        for (std::size_t i = 0; i < taps.size(); ++i) {
            fe::Button* button = taps[i] == PictureButton ? rig.panel.pictureButton
                                 : taps[i] == CloseButton ? rig.panel.closeButton
                                                          : rig.panel.backdropButton;
            button->onClick.Raise();
            rig.StepFor(0.4f);
            // Taps alternate from the resting state, so even indices zoom in and odd ones zoom
            // out. Five taps give three zoom-ins, and the event count must follow only those.
            if (i % 2 == 0) {
                ++zoomIns;
                rig.ExpectZoomed();
            } else {
                rig.ExpectInPlace();
            }
            EXPECT_EQ(rig.ZoomEvents(), zoomIns);
        }
    }
}

TEST_F(ReferenceFixture, ATapDuringTheWayBackZoomsInAgainForGood) {
    Landed();
    panel.pictureButton->onClick.Raise();
    StepFor(0.4f);
    panel.backdropButton->onClick.Raise();
    // Three frames into the 0.3 s way back, so its tweens are still running when the next tap
    // comes.
    StepFor(0.06f);
    panel.pictureButton->onClick.Raise(); // before the way back has ended
    // Longer than the rest of the way back and the new zoom together. Anything left over from the
    // way back, such as hiding the backdrop or clipping again, would have struck by now and would
    // fail ExpectZoomed.
    StepFor(0.6f);
    ExpectZoomed();
    EXPECT_EQ(ZoomEvents(), 2);
}

TEST_F(ReferenceFixture, TheOpenGalleryMakesThePanelInvisibleOnly) {
    Landed();
    // No frame is stepped after either call, so the panel must react at once. Only its alpha may
    // change, since the zoom and input state have to survive the gallery.
    store->SetActive(true);
    EXPECT_EQ(Group().Alpha(), 0.0f);
    EXPECT_TRUE(TakesInput()) << "input is left as it was";
    store->SetActive(false);
    EXPECT_EQ(Group().Alpha(), 1.0f);
}

} // namespace
