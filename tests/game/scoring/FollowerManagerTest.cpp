#include "game/scoring/FollowerManager.h"
#include "game/content/scoring/FollowerManagerPart.h"
#include "game/core/GameManager.h"
#include "game/core/StoredCount.h"
#include "game/core/Utility.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>

using namespace frostova;

namespace {

constexpr float kFrame = 0.02f;
constexpr int kStored = 1234;

// The shop canvas with the follower pill, the common scene's Utility and the run's game manager.
struct ShopRig {
    fe::World world;
    GameManager* game = nullptr;
    FollowerManagerPart::Built pill;

    ShopRig(int stars, std::uint32_t seed, int stored = kStored)
        : world(fe::WorldSettings{.dataDir = {}, .seed = seed}) {
        world.Service<fe::Prefs>().SetInt("Frostova_followerCount", stored);
        fe::World::BuildBatch batch(world);
        world.CreateObject("Utility")->AddComponent<Utility>();
        game = world.CreateObject("GameManager")->AddComponent<GameManager>();
        game->starCount = stars;
        pill = FollowerManagerPart::Build(world, *fe::ui::Canvas(world, "ShopCanvas"));
    }
    int Stored() { return world.Service<fe::Prefs>().GetInt("Frostova_followerCount"); }
    glm::vec3 ArrowPointsTo() {
        return pill.arrow->transform()->LocalRotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    }
};

TEST(FollowerManager, GrowsByTheStarsDrawWhileTheArrowTellsHowItWent) {
    struct Case {
        int stars;
        int minGain, maxGain; // the upper bound excluded
        glm::vec4 color;
        glm::vec3 pointsTo;
    };
    // From 1,234, three stars must end between 1,334 and 1,733. Two stars change the colour but
    // leave the arrow pointing down, as for one.
    const Case cases[] = {
        {1, 1, 10, {1, 0, 0, 1}, {0, -1, 0}},
        {2, 10, 100, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}, {0, -1, 0}},
        {3, 100, 500, {0, 1, 0, 1}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(::testing::Message() << c.stars << " stars, seed " << seed);
            ShopRig rig(c.stars, seed);
            rig.world.Step(kFrame);
            EXPECT_EQ(rig.pill.countText->Content(), "1,234");
            EXPECT_EQ(rig.pill.glow->Alpha(), 0.0f);
            int frames = 1;
            // Stops on the frame that stores the new total; the limit of 50 frames, one second,
            // ends the loop if that never happens.
            while (rig.Stored() == kStored && frames < 50) {
                rig.world.Step(kFrame);
                ++frames;
            }
            // The target is 0.32 s, so 15 to 17 frames of 0.02 s pass.
            EXPECT_NEAR(frames * kFrame, 0.3f + kFrame, 0.03f) << "0.3 s after start-up";
            int total = rig.Stored();
            EXPECT_GE(total - kStored, c.minGain);
            EXPECT_LT(total - kStored, c.maxGain);
            EXPECT_EQ(rig.pill.countText->Content(), "1,234") << "stored first, counted after";

            float brightest = 0.0f;
            for (int i = 0; i < 175; ++i) { // 3.5 s: turn, count, fade
                rig.world.Step(kFrame);
                // The peak is kept because the glow is dark again by the end of the loop.
                brightest = std::max(brightest, rig.pill.glow->Alpha());
            }
            EXPECT_EQ(rig.pill.countText->Content(), Utility::FormatN0(total));
            EXPECT_EQ(rig.pill.arrow->Color(), c.color);
            EXPECT_LT(glm::distance(rig.ArrowPointsTo(), c.pointsTo), 1e-4f);
            EXPECT_GT(brightest, 0.0f) << "the glow lit while counting";
            EXPECT_EQ(rig.pill.glow->Alpha(), 0.0f) << "and faded out after";
            auto& tweens = rig.world.Service<fe::TweenManager>();
            EXPECT_FALSE(tweens.IsTweening(rig.pill.arrow->transform())) << "the punch loop ended";
            EXPECT_FALSE(tweens.IsTweening(rig.pill.glow));
        }
    }
}

TEST(FollowerManager, AStoredCountOutsideItsRangeIsBroughtInAndGainsSaturate) {
    const struct {
        int stored, low, high; // the total after a three-star gain of 100 to 499
    } cases[] = {{2147483647, StoredCount::kMax, StoredCount::kMax},
                 {StoredCount::kMax - 50, StoredCount::kMax, StoredCount::kMax},
                 {-30, 100, 499}};
    for (auto c : cases) {
        ShopRig rig(3, 1, c.stored);
        for (int i = 0; i < 200; ++i)
            rig.world.Step(kFrame);
        EXPECT_GE(rig.Stored(), c.low) << c.stored;
        EXPECT_LE(rig.Stored(), c.high) << c.stored;
        EXPECT_EQ(rig.pill.countText->Content(), Utility::FormatN0(rig.Stored())) << c.stored;
    }
}

TEST(FollowerManager, NothingScoredThisRunLeavesTheCountAndArrowAlone) {
    ShopRig rig(0, 1);
    glm::vec4 idle = rig.pill.arrow->Color();
    // Three seconds, well past the 0.3 s at which a scored run stores its total.
    for (int i = 0; i < 150; ++i)
        rig.world.Step(kFrame);
    EXPECT_EQ(rig.Stored(), kStored);
    EXPECT_EQ(rig.pill.countText->Content(), "1,234");
    EXPECT_EQ(rig.pill.arrow->Color(), idle);
    EXPECT_EQ(rig.world.Service<fe::TweenManager>().ActiveCount(), 0);
}

TEST(FollowerManager, ShopLeftMidCountKeepsTheNewTotal) {
    ShopRig rig(3, 7);
    // 30 frames make 0.6 s; the total was stored at about 0.3 s.
    for (int i = 0; i < 30; ++i) // into the count-up
        rig.world.Step(kFrame);
    int total = rig.Stored();
    ASSERT_GT(total, kStored);
    fe::Destroy(rig.pill.pill->gameObject());
    for (int i = 0; i < 150; ++i) // the count's routine lives on Utility and outlasts the pill
        rig.world.Step(kFrame);
    EXPECT_EQ(rig.Stored(), total);
    // Counts the tweens of the whole world, so one left running for the destroyed pill would show.
    EXPECT_EQ(rig.world.Service<fe::TweenManager>().ActiveCount(), 0);
}

} // namespace
