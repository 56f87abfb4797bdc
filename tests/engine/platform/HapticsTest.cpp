/*
 * Plays haptic pulses against back ends that keep a list of them, then checks which pulses
 * arrived, in what order and how far apart.
 */
#include "PlatformTestSupport.h"

#include "engine/platform/Haptics.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/platform/sdl/SdlRumble.h"

using namespace fe;

namespace {

TEST(Haptics, TheGlobalSwitchSilencesEveryPulse) {
    World world;
    auto& haptics = world.Service<Haptics>();
    auto& fake = haptics.Install(std::make_unique<RecordingHaptics>());
    haptics.Play(HapticKind::Selection);
    world.Step(0.02f);
    haptics.Play(HapticKind::Rigid);
    haptics.SetEnabled(false);
    EXPECT_EQ(fake.stops, 1) << "switching off ends a running pulse";
    // Dropped, not held back: switching on again must not replay it. Four Play calls therefore
    // leave three pulses, and the last is the one made after re-enabling.
    haptics.Play(HapticKind::Light);
    haptics.SetEnabled(true);
    haptics.Play(HapticKind::Light);
    ASSERT_EQ(fake.pulses.size(), 3u);
    EXPECT_EQ(fake.pulses[0].kind, HapticKind::Selection);
    EXPECT_EQ(fake.pulses[1].kind, HapticKind::Rigid);
    EXPECT_EQ(fake.pulses[2].kind, HapticKind::Light);
    // Pulse times follow the world's clock, so the single 0.02 s step between the two is their
    // whole distance.
    EXPECT_NEAR(fake.pulses[1].time - fake.pulses[0].time, 0.02, 1e-6);
}

TEST(SdlRumble, WithoutAControllerThePulsesAreRecorded) {
    World world;
    SdlRumble rumble;
    rumble.Play(HapticKind::Light);
    rumble.Play(HapticKind::Rigid);
    rumble.StopAll();
    // Unplayed collects the pulses that no controller could take, and StopAll leaves that list
    // intact.
    ASSERT_EQ(rumble.Unplayed().pulses.size(), 2u);
    EXPECT_EQ(rumble.Unplayed().pulses[1].kind, HapticKind::Rigid);
}

} // namespace
