// The photo-mode screen, headless at a fixed frame time: how it comes up (glow, fade, hint and its
// ten seconds of pulsing, tab 0), the tabs (one panel and one highlight, tab 0 silent the first
// time), the first touch, and the shutter: its feedback and hiding before the capture, one photo per
// press, the orbit off before the end listeners, the end raised once, and no input afterwards.

#include "PhotoRig.h"

#include "game/content/photo_mode/UIPhotoModePart.h"
#include "game/content/services/AudioManagerPart.h"
#include "game/core/Utility.h"
#include "game/gameplay_ui/CameraManager.h"
#include "game/photo_mode/UIPhotoMode.h"
#include "game/services/AudioManager.h"
#include "game/setup/WidgetReadiness.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentBackend.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

using namespace frostova;
using namespace frostova::testing;

namespace {

constexpr float kDt = 0.02f;

struct ScreenRig {
    fe::World world;
    // A reference to the recorder that the haptics service now holds. It is initialised from
    // world, so it must stay declared after it.
    fe::RecordingHaptics& haptics =
        world.Service<fe::Haptics>().Install(std::make_unique<fe::RecordingHaptics>());
    AudioManagerPart::Built audio;
    GameFlowManager* hub = nullptr;
    CameraManager* rig = nullptr;
    UIPhotoModePart::Built built;

    ScreenRig() {
        world.Service<fe::Input>().SetScreenSize({1080.0f, 1920.0f});
        // The backends are swapped before the assets, the audio manager and the screen are built,
        // so the building and everything after it runs against the recording and silent ones.
        world.Service<fe::RenderSystem>().SetBackend(std::make_unique<fe::RecordingBackend>());
        world.Service<fe::AudioDevice>().UseBackend(std::make_unique<fe::SilentBackend>());
        UseShippedAssets(world);
        audio = AudioManagerPart::Build(world, std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) / "audio");
        world.CreateObject("Utility")->AddComponent<Utility>();
        hub = world.CreateObject("GameFlowManager")->AddComponent<GameFlowManager>();
        world.CreateObject("Main Camera")->AddComponent<fe::Camera>();
        rig = world.CreateObject("CameraRig")->AddComponent<CameraManager>();
        // Set by hand, because no test here goes through the game's own way into photo mode. The
        // shutter test needs it true beforehand to see the screen turn it off.
        rig->onPhotoMode = true;
        built = UIPhotoModePart::Build(world, *fe::ui::Canvas(world, "GameplayCanvas"));
        world.Step(kDt); // the screen starts
    }
    UIPhotoMode& Screen() const { return *built.screen; }
    fe::CanvasGroup& Group() const { return *Screen()._canvasGroup; }
    fe::Image& Hint() const { return *Screen().dragImage; }
    float GlowScale() const { return Screen().buttonGlow->LocalScale().x; }
    void Frames(float seconds) {
        // Adding a half rounds to the nearest frame. A plain cast could lose one when the float
        // quotient lands just under a whole number: 0.3 s must give 15 frames, not 14.
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5f); i < n; ++i)
            world.Step(kDt);
    }
    void Open() {
        hub->OnPhotoModeStartEvent.Raise();
        Frames(0.4f); // faded in
    }
    // Returns the indices of the active objects, so comparing with a list of one index checks both
    // that this object is on and that all the others are off.
    std::vector<int> Shown(const std::vector<fe::Ref<fe::GameObject>>& objects) const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    // Counts from the building of the rig, as nothing clears the recorder. Tests therefore compare
    // with running totals.
    std::size_t Pulses(fe::HapticKind kind) const {
        return static_cast<std::size_t>(std::count_if(haptics.pulses.begin(), haptics.pulses.end(),
                                                      [kind](const auto& p) { return p.kind == kind; }));
    }
    // Both conditions matter: a source that has stopped may still hold the clip it played last.
    bool Playing(const fe::AudioClipPtr& clip) const {
        return audio.ui->IsPlaying() && audio.ui->Clip() == clip;
    }
    WidgetState Widget(const std::string& name) { return WidgetReadiness(world).Find(name, {}, true); }
    // Only queues the down and the up. The caller steps the world, which lets several fingers land
    // in the same frame.
    void TouchAt(glm::vec2 point, int finger = 0) {
        world.Service<fe::Input>().Push({fe::PointerEvent::Kind::Down, finger, point});
        world.Service<fe::Input>().Push({fe::PointerEvent::Kind::Up, finger, point});
    }
};

TEST(UIPhotoMode, HiddenAndDeafUntilPhotoModeStarts) {
    ScreenRig rig;
    EXPECT_EQ(rig.Group().Alpha(), 0.0f);
    EXPECT_FALSE(rig.Group().BlocksRaycasts());
    EXPECT_FALSE(rig.Hint().gameObject()->ActiveSelf());
    EXPECT_FALSE(rig.Widget("CameraButton").Ready());
}

TEST(UIPhotoMode, ComesUpWithAPulsingGlowAFadeTheHintAndTabZero) {
    ScreenRig rig;
    // No step follows the event before the first checks, so they see what the listeners set at
    // once: the starting values from which the glow, the hint's growth and its pulse move away.
    rig.hub->OnPhotoModeStartEvent.Raise();
    EXPECT_FLOAT_EQ(rig.GlowScale(), 1.5f);
    EXPECT_TRUE(rig.Group().BlocksRaycasts());
    EXPECT_TRUE(rig.Hint().gameObject()->ActiveSelf());
    EXPECT_EQ(rig.Hint().transform()->LocalScale(), glm::vec3(0.0f));
    EXPECT_NEAR(rig.Hint().Color().a, 0.1f, 1e-6);
    EXPECT_EQ(rig.Shown(rig.Screen().photoOptionContainer), std::vector<int>{0});
    EXPECT_EQ(rig.Shown(rig.Screen().photoOptionBG), std::vector<int>{0});

    // The time is in seconds since the event. A negative glow or hintAlpha means the value is not
    // checked at that moment, because it is in the middle of a swing.
    struct Moment {
        float at, glow, groupAlpha, hintScale, hintAlpha;
    };
    // Glow and hint both swing for 0.5 s each way. Odd swings end bright or large, even ones dim
    // or small. Twenty hint swings fill the 10 s and end at 0.1. At 10.5 s the glow has ended its
    // 21st swing, at 1.6, while the hint has not moved.
    const Moment moments[] = {
        {0.3f, -1.0f, 1.0f, 1.0f, -1.0f}, // faded in, hint grown
        {0.5f, 1.6f, 1.0f, 1.0f, 0.8f},   // glow out, hint bright
        {1.0f, 1.5f, 1.0f, 1.0f, 0.1f},   // and back
        {10.0f, -1.0f, 1.0f, 1.0f, 0.1f}, // the twentieth swing ends dim
        {10.5f, 1.6f, 1.0f, 1.0f, 0.1f},  // where it rests; the glow goes on
    };
    float now = 0.0f;
    for (const Moment& m : moments) {
        // Steps only the time since the previous row. The five rows take 15, 10, 25, 450 and 25
        // frames, 525 in all, which is 10.5 s.
        rig.Frames(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        if (m.glow > 0.0f) {
            EXPECT_NEAR(rig.GlowScale(), m.glow, 1e-3);
        }
        EXPECT_NEAR(rig.Group().Alpha(), m.groupAlpha, 1e-4);
        EXPECT_NEAR(rig.Hint().transform()->LocalScale().x, m.hintScale, 1e-4);
        if (m.hintAlpha > 0.0f) {
            EXPECT_NEAR(rig.Hint().Color().a, m.hintAlpha, 1e-3);
        }
    }
    EXPECT_TRUE(rig.Widget("CameraButton").Ready());
}

TEST(UIPhotoMode, TabZeroOpensSilentlyWithATapAndEveryLaterTabPops) {
    ScreenRig rig;
    rig.hub->OnPhotoModeStartEvent.Raise();
    EXPECT_FALSE(rig.audio.ui->IsPlaying()) << "the automatic tab 0";
    EXPECT_EQ(rig.Pulses(fe::HapticKind::Light), 1u);
    rig.Frames(0.4f);
    int taps = 1;
    // The order covers a jump, a step back, the same tab twice and a return to tab 0, which pops
    // this time because only its automatic opening is silent.
    for (int tab : {2, 1, 1, 0, 2}) {
        SCOPED_TRACE(tab);
        // Stopped before each click, so that a pop still sounding from the previous tab cannot
        // pass for a new one.
        rig.audio.ui->Stop();
        rig.built.tabs[static_cast<std::size_t>(tab)]->onClick.Raise();
        EXPECT_TRUE(rig.Playing(rig.audio.manager->popClip));
        // The count starts at 1 for the automatic tab 0 and goes up by one per click, the repeated
        // tab included.
        EXPECT_EQ(rig.Pulses(fe::HapticKind::Light), static_cast<std::size_t>(++taps));
        EXPECT_EQ(rig.Shown(rig.Screen().photoOptionContainer), std::vector<int>{tab});
        EXPECT_EQ(rig.Shown(rig.Screen().photoOptionBG), std::vector<int>{tab});
        rig.Frames(0.1f);
    }
}

TEST(UIPhotoMode, TheFirstTouchOnTheSurfaceTakesTheHintAwayForGood) {
    ScreenRig rig;
    rig.Open();
    WidgetState surface = rig.Widget("PhotoDragSurface");
    ASSERT_TRUE(surface.Ready()) << surface.Reason();
    // Goes through the input service at the surface's centre instead of raising an event directly,
    // so the surface must really be reachable by a pointer.
    rig.TouchAt(surface.Centre());
    rig.world.Step(kDt);
    EXPECT_FALSE(rig.Hint().gameObject()->ActiveSelf());
    const float alpha = rig.Hint().Color().a;
    rig.Frames(1.0f);
    EXPECT_FALSE(rig.Hint().gameObject()->ActiveSelf());
    EXPECT_EQ(rig.Hint().Color().a, alpha) << "its pulse was stopped";
    // Only the hint leaves. The screen itself goes on taking input for the drag, the tabs and the
    // shutter.
    EXPECT_TRUE(rig.Group().BlocksRaycasts());
}

TEST(UIPhotoMode, TheShutterHidesEverythingFirstThenOnePhotoEndsPhotoModeOnce) {
    ScreenRig rig;
    rig.Open();
    // Every default is the opposite of what is expected, so the checks fail if the listener below
    // is never called. The picture starts as a text because the expected value is an empty
    // optional.
    struct Seen {
        bool shutterSound = false, controlsShown = true, hintShown = true;
        std::size_t rigid = 0;
        std::optional<std::string> picture{"unset"};
    } atReference;
    // Photographs the state at the moment the order picture is told to hide, which shows what has
    // already happened by then: sound and first pulse given, controls and hint gone.
    rig.hub->OnTargetReferenceEvent.Subscribe([&](std::optional<std::string> picture) {
        atReference = {rig.Playing(rig.audio.manager->cameraShutterClip),
                       rig.Screen().cameraUIHolder->ActiveSelf(), rig.Hint().gameObject()->ActiveSelf(),
                       rig.Pulses(fe::HapticKind::Rigid), picture};
    });
    // One entry per end event, so the length tells how often the end was raised and the value
    // whether the orbit was still on at that time.
    std::vector<bool> orbitAtEnd;
    rig.hub->OnPhotoModeEndEvent.Subscribe([&] { orbitAtEnd.push_back(rig.rig->onPhotoMode); });

    // Two fingers on the shutter in one frame.
    WidgetState shutter = rig.Widget("CameraButton");
    ASSERT_TRUE(shutter.Ready()) << shutter.Reason();
    rig.TouchAt(shutter.Centre(), 0);
    rig.TouchAt(shutter.Centre(), 1);
    rig.world.Step(kDt);

    EXPECT_TRUE(atReference.shutterSound);
    EXPECT_EQ(atReference.rigid, 1u) << "the first of the two pulses at once";
    EXPECT_FALSE(atReference.controlsShown);
    EXPECT_FALSE(atReference.hintShown) << "the drag hint goes too, though the surface was never touched";
    EXPECT_EQ(atReference.picture, std::nullopt) << "the order picture hides";
    // Read after the frame of the press. The same value several frames later shows that the glow
    // stands still.
    const float glowAtPress = rig.GlowScale();

    rig.Frames(0.1f); // the capture arrives
    EXPECT_EQ(orbitAtEnd, std::vector<bool>{false}) << "one end, the orbit already off";
    // The group stops taking input but keeps its full alpha: the controls went away by being
    // deactivated before the capture, not by a fade.
    EXPECT_FALSE(rig.Group().BlocksRaycasts());
    EXPECT_EQ(rig.Group().Alpha(), 1.0f);
    EXPECT_EQ(rig.GlowScale(), glowAtPress) << "the glow stopped where it was";

    // By now 0.8 s have passed since the press, enough for the second rigid pulse. The hint's ten
    // seconds of pulsing would not have run out yet.
    rig.Frames(0.7f);
    EXPECT_EQ(rig.Pulses(fe::HapticKind::Rigid), 2u);
    EXPECT_FALSE(rig.Hint().gameObject()->ActiveSelf()) << "its pulse does not bring it back";
    // Calls the handler directly, past the group that no longer takes pointers, so the handler
    // itself has to refuse a second photo.
    rig.Screen().OnClickCameraButton(); // a late press
    rig.Frames(0.2f);
    EXPECT_EQ(orbitAtEnd.size(), 1u);
}

TEST(UIPhotoMode, TheFlashFadesAfterThePhotoAndNeverTakesThePointer) {
    ScreenRig rig;
    rig.Open();
    fe::Image& flash = *rig.Screen().flashImage;
    EXPECT_FALSE(flash.RaycastTarget());
    EXPECT_EQ(flash.Color().a, 0.0f);
    bool ended = false;
    rig.hub->OnPhotoModeEndEvent.Subscribe([&] { ended = true; });
    rig.built.cameraButton->onClick.Raise();
    // Steps until the end is raised rather than for a fixed number of frames, so the flash times
    // below count from the frame in which the photo ended.
    while (!ended)
        rig.world.Step(kDt);
    EXPECT_EQ(flash.Color(), glm::vec4(1.0f));
    rig.Frames(0.2f);
    EXPECT_NEAR(flash.Color().a, 1.0f, 1e-4) << "held for 0.2 s";
    // Together 0.7 s after the end: the hold of 0.2 s and then the whole fade have to fit in that.
    rig.Frames(0.5f);
    EXPECT_NEAR(flash.Color().a, 0.0f, 1e-4);
    EXPECT_FALSE(rig.Widget("PhotoTab1").Ready());
    EXPECT_FALSE(rig.Widget("PhotoDragSurface").Ready()) << "nothing of the screen takes input after";
}

} // namespace
