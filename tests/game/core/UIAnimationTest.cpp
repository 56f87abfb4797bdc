/*
 * Checks the short punch that UIAnimation plays on a button: its size, its return to rest, a
 * restart in mid-swing, and the rotating form on another transform. The fixture builds a canvas
 * with a clickable button, and Tap sends pointer input through the world so that the real click
 * path starts the punch. The tests then step frame by frame and record the extremes.
 */
#include "game/core/UIAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace frostova;

namespace {

// A button in the middle of a portrait screen, carrying the punch.
struct PunchFixture : ::testing::Test {
    fe::World world;
    // The canvas is declared before the button because the button's initialiser uses its transform
    // as parent.
    fe::GameObject* canvas = world.CreateObject<fe::RectTransform>("Canvas");
    fe::GameObject* buttonObject = world.CreateObject<fe::RectTransform>("Button", canvas->transform());
    fe::Transform* t = buttonObject->transform();
    UIAnimation* punch = nullptr;

    PunchFixture() {
        canvas->AddComponent<fe::Canvas>();
        static_cast<fe::RectTransform*>(t)->SetSizeDelta({300, 120});
        buttonObject->AddComponent<fe::Image>();
        buttonObject->AddComponent<fe::Button>();
        punch = buttonObject->AddComponent<UIAnimation>();
        world.Step(0.02f); // start-up hooks the punch to the click
    }
    void Tap() {
        // Aims at the centre of the button's rectangle as laid out, so the tap still hits if the
        // size or position changes.
        glm::vec2 at = static_cast<fe::RectTransform*>(t)->WorldRect().Center();
        world.Service<fe::Input>().Push({fe::PointerEvent::Kind::Down, 0, at});
        // Press and release are queued for the same pointer and handled by one step, which also
        // means that one frame has passed when Tap returns.
        world.Service<fe::Input>().Push({fe::PointerEvent::Kind::Up, 0, at});
        world.Step(0.02f);
    }
    // Steps frames and returns the largest and smallest x scale seen.
    std::pair<float, float> Watch(int frames) {
        // Starts from the present scale, so the value before the first step counts towards both
        // extremes.
        float hi = t->LocalScale().x, lo = hi;
        for (int i = 0; i < frames; ++i) {
            world.Step(0.02f);
            hi = std::max(hi, t->LocalScale().x);
            lo = std::min(lo, t->LocalScale().x);
        }
        return {hi, lo};
    }
};

TEST_F(PunchFixture, AClickPunchesTheScaleWhichReturnsExactlyToOne) {
    Tap();
    // Ten frames of 0.02 s are 0.2 s, enough for the punch to have ended.
    auto [hi, lo] = Watch(10);
    EXPECT_GT(hi, 1.02f) << "the click played the punch";
    EXPECT_LE(hi, 1.1f + 1e-4f) << "strength is a tenth of the scale";
    // Exact equality on purpose: any small remainder would add up over many clicks.
    EXPECT_EQ(t->LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(punch->punchTween.IsActive());
}

TEST_F(PunchFixture, ASecondPressRestartsFromTheRestingScale) {
    Tap();
    world.Step(0.02f);
    // Proves that the second tap arrives in mid-swing; at rest the test would show nothing.
    ASSERT_NE(t->LocalScale().x, 1.0f);
    Tap();
    auto [hi, lo] = Watch(12);
    // A punch of a tenth begun at 1.05 would reach about 1.15 and break this limit.
    EXPECT_LE(hi, 1.1f + 1e-4f) << "the second punch is sized from scale 1, not from mid-swing";
    EXPECT_EQ(t->LocalScale(), glm::vec3(1.0f));
}

TEST_F(PunchFixture, RotationPunchOfACustomTargetNeverSwingsBack) {
    fe::Transform* other = world.CreateObject("Icon")->transform();
    // These fields are set after start-up and the method is called directly, so they have to be
    // read when the animation is played.
    punch->customTransform = true;
    punch->_transform = other;
    punch->punchRotation = true;
    punch->ScaleAnimation();
    float minZ = 0.0f, maxZ = 0.0f;
    // 120 frames of 0.002 s cover 0.24 s, a little longer than the punch. Frames of 0.02 s would
    // take about one sample per swing and could miss the peaks.
    for (int i = 0; i < 120; ++i) {
        world.Step(0.002f); // fine frames: ten swings in 0.2 s
        float z = fe::Transform::ToEuler(other->LocalRotation()).z;
        // Brings angles into the range around zero: 359 degrees becomes -1, so a slight swing to
        // the other side is seen as negative and not as a huge positive angle.
        if (z > 180.0f) z -= 360.0f;
        minZ = std::min(minZ, z);
        maxZ = std::max(maxZ, z);
    }
    EXPECT_EQ(t->LocalScale(), glm::vec3(1.0f)) << "this object is left alone";
    EXPECT_GT(maxZ, 5.0f);
    EXPECT_LE(maxZ, 15.0f + 1e-3f);
    EXPECT_GE(minZ, -1e-3f) << "elasticity 0 stays on one side";
    EXPECT_EQ(other->LocalScale(), glm::vec3(1.0f));
    EXPECT_NEAR(fe::Transform::ToEuler(other->LocalRotation()).z, 0.0f, 1e-3f);
}

} // namespace
