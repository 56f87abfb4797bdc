#include "game/core/Utility.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace frostova;

namespace {

// A text label that remembers what it showed and on which frame.
struct Label : fe::Component {
    std::vector<std::pair<long, std::string>> shown;
    void SetText(const std::string& text) { shown.emplace_back(fe::Time::FrameCount(), text); }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (auto& [frame, text] : shown)
            texts.push_back(text);
        return texts;
    }
};

struct CountFixture : ::testing::Test {
    std::vector<std::string> events;
    fe::World world;
    Utility* utility = world.CreateObject("Utility")->AddComponent<Utility>();
    Label* label = world.CreateObject("Label")->AddComponent<Label>();

    void Count(int from, int to, float duration, float delay = 0.0f) {
        utility->UpdateText<Label>(
            label, from, to, duration,
            [this] { events.push_back("start@" + std::to_string(fe::Time::FrameCount())); },
            [this] { events.push_back("complete@" + std::to_string(fe::Time::FrameCount())); },
            [this] { events.push_back("update"); }, delay);
    }
    void Run(float dt, int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(dt);
    }
};

TEST_F(CountFixture, ZeroToFiveOverTwoSecondsStepsByOneEachFrame) {
    world.Step(0.02f); // frame 1
    Count(0, 5, 2.0f);
    Run(0.02f, 10);
    std::vector<std::pair<long, std::string>> expected{{1, "0"}, {2, "1"}, {3, "2"}, {4, "3"},
                                                       {5, "4"}, {6, "5"}, {7, "5"}};
    EXPECT_EQ(label->shown, expected);
    EXPECT_EQ(events.front(), "start@2");
    EXPECT_EQ(events.back(), "complete@7");
    EXPECT_EQ(std::count(events.begin(), events.end(), "update"), 5);
}

TEST_F(CountFixture, StepIsClampedToTenAndTheEndIsShownWhenTimeRunsOut) {
    Count(0, 5000, 2.0f);
    Run(1.0f / 64.0f, 140); // exact binary frame time: 128 frames make 2 s
    auto texts = label->Texts();
    ASSERT_EQ(texts.size(), 1u + 128u + 1u);
    for (int frame = 1; frame <= 128; ++frame)
        ASSERT_EQ(texts[frame], Utility::FormatN0(frame * 10)) << "frame " << frame;
    EXPECT_EQ(texts.back(), "5,000");
}

TEST_F(CountFixture, UnderOneSecondTheStepIsOne) {
    EXPECT_EQ(Utility::CountStep(0, 5000, 0.5f), 1);
    Count(0, 100, 0.5f);
    Run(1.0f / 64.0f, 40);
    auto texts = label->Texts();
    ASSERT_EQ(texts.size(), 1u + 32u + 1u);
    EXPECT_EQ(texts[32], "32");
    EXPECT_EQ(texts.back(), "100");
}

TEST_F(CountFixture, CountingDownShowsTheEndRightAfterTheDelay) {
    world.Step(0.02f);
    Count(10, 3, 2.0f, 0.5f);
    Run(0.02f, 40);
    std::vector<std::pair<long, std::string>> expected{{1, "10"}, {26, "3"}};
    EXPECT_EQ(label->shown, expected);
    EXPECT_EQ(events, (std::vector<std::string>{"start@26", "complete@26"}));
}

TEST_F(CountFixture, LastStepMayOvershootBeforeTheEndIsShown) {
    EXPECT_EQ(Utility::CountStep(0, 125, 1.0f), 2);
    Count(0, 125, 1.0f);
    Run(1.0f / 128.0f, 80);
    auto texts = label->Texts();
    ASSERT_EQ(texts.size(), 1u + 63u + 1u);
    EXPECT_EQ(texts[62], "124");
    EXPECT_EQ(texts[63], "126") << "one step past the end";
    EXPECT_EQ(texts[64], "125");
}

TEST_F(CountFixture, LabelDestroyedMidCountIsLeftAloneAndTheCountCompletes) {
    Count(0, 5, 2.0f);
    Run(0.02f, 2);
    fe::Destroy(label->gameObject());
    Run(0.02f, 10);
    EXPECT_EQ(events.back(), "complete@6");
}

TEST(FormatN0, GroupsThousands) {
    const std::vector<std::pair<std::int64_t, std::string>> cases{{0, "0"},
                                                                  {999, "999"},
                                                                  {1000, "1,000"},
                                                                  {-1234567, "-1,234,567"},
                                                                  {2147483647, "2,147,483,647"},
                                                                  {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (auto& [value, text] : cases)
        EXPECT_EQ(Utility::FormatN0(value), text);
}

TEST(UtilityInstance, SecondUtilityDestroysItsObject) {
    fe::World world;
    auto* first = world.CreateObject("Utility")->AddComponent<Utility>();
    fe::Ref<fe::GameObject> second = world.CreateObject("Utility")->AddComponent<Utility>()->gameObject();
    world.Step(0.02f);
    EXPECT_FALSE(second);
    EXPECT_EQ(Utility::instance.Get(), first);
}

} // namespace
