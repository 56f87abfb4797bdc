/*
 * Covers the Utility helpers: number texts that count up or down over time, thousands grouping,
 * haptic bursts and the killing of tweens. The counting tests use a Label that notes each text
 * with its frame, plus a shared list of callback events, so that values, timing and callback order
 * can be compared exactly. The haptic tests read pulses from a recording service in the same way.
 * Time moves by World::Step alone, so the chosen frame length decides the expected numbers.
 */
#include "game/core/Utility.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

using namespace frostova;

namespace {

// A text label that remembers what it showed and on which frame.
struct Label : fe::Component {
    // Every write is kept, repeated texts included, because the tests count writes and not just
    // distinct values.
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

    // The start and completion events carry the frame number; updates are plain, so they can be
    // counted.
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

// The count shows 0 within the call, in frame 1, and begins stepping in frame 2, where the start
// callback also fires. It reaches 5 in frame 6, long before the two seconds are over, and frame 7
// writes the end value once more and completes.
TEST_F(CountFixture, ZeroToFiveOverTwoSecondsStepsByOneEachFrame) {
    world.Step(0.02f); // frame 1
    Count(0, 5, 2.0f);
    Run(0.02f, 10);
    std::vector<std::pair<long, std::string>> expected{{1, "0"}, {2, "1"}, {3, "2"}, {4, "3"},
                                                       {5, "4"}, {6, "5"}, {7, "5"}};
    EXPECT_EQ(label->shown, expected);
    EXPECT_EQ(events.front(), "start@2");
    EXPECT_EQ(events.back(), "complete@7");
    // Five updates for the values 1 to 5; neither the first text nor the final one counts as an
    // update.
    EXPECT_EQ(std::count(events.begin(), events.end(), "update"), 5);
}

TEST_F(CountFixture, StepIsClampedToTenAndTheEndIsShownWhenTimeRunsOut) {
    Count(0, 5000, 2.0f);
    Run(1.0f / 64.0f, 140); // exact binary frame time: 128 frames make 2 s
    auto texts = label->Texts();
    // The first text, 128 steps and the end value. At 10 per frame the count has come to 1,280
    // when time runs out, and then jumps to 5,000.
    ASSERT_EQ(texts.size(), 1u + 128u + 1u);
    for (int frame = 1; frame <= 128; ++frame)
        ASSERT_EQ(texts[frame], Utility::FormatN0(frame * 10)) << "frame " << frame;
    EXPECT_EQ(texts.back(), "5,000");
}

TEST_F(CountFixture, AtSixtyFramesASecondTwoSecondsAre120Updates) {
    Count(0, 5000, 2.0f);
    Run(1.0f / 60.0f, 140); // 1/60 is not exact in binary: the summed frames fall just short of 2 s
    auto texts = label->Texts();
    ASSERT_EQ(texts.size(), 1u + 120u + 1u);
    // 120 updates of 10 each.
    EXPECT_EQ(texts[120], "1,200");
    EXPECT_EQ(texts.back(), "5,000");
    EXPECT_EQ(std::count(events.begin(), events.end(), "update"), 120);
}

TEST_F(CountFixture, UnderOneSecondTheStepIsOne) {
    // Even a span of 5000 gets a step of 1 at this duration, so a short count relies on the final
    // jump.
    EXPECT_EQ(Utility::CountStep(0, 5000, 0.5f), 1);
    Count(0, 100, 0.5f);
    Run(1.0f / 64.0f, 40);
    auto texts = label->Texts();
    // 32 frames of 1/64 s make up the half second, so the text climbs to 32 and then goes straight
    // to 100.
    ASSERT_EQ(texts.size(), 1u + 32u + 1u);
    EXPECT_EQ(texts[32], "32");
    EXPECT_EQ(texts.back(), "100");
}

TEST_F(CountFixture, CountingDownShowsTheEndRightAfterTheDelay) {
    world.Step(0.02f);
    // UpdateText does not count downwards. With the end below the start it waits out the delay,
    // 0.5 / 0.02 = 25 frames after frame 1, and shows the end in frame 26 without any update
    // event. CountDownText is the method that counts down.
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
    // Steps of 2 give 124 after 62 updates, which is still below 125, so a 63rd update shows 126
    // before the end value corrects it. That takes about half of the second allowed, so the value
    // ends the count and not the clock.
    ASSERT_EQ(texts.size(), 1u + 63u + 1u);
    EXPECT_EQ(texts[62], "124");
    EXPECT_EQ(texts[63], "126") << "one step past the end";
    EXPECT_EQ(texts[64], "125");
}

TEST_F(CountFixture, LabelDestroyedMidCountIsLeftAloneAndTheCountCompletes) {
    Count(0, 5, 2.0f);
    Run(0.02f, 2);
    // The running count still refers to this label and must notice that it is gone. Its own steps
    // go on: values 1 to 5 fall in frames 1 to 5, and completion follows in frame 6.
    fe::Destroy(label->gameObject());
    Run(0.02f, 10);
    EXPECT_EQ(events.back(), "complete@6");
}

// Counting down from b to a shows, frame for frame, the mirror (a + b - n) of counting up from a to b:
// the same step, the same overshoot, the same jump to the end when time runs out.
TEST_F(CountFixture, CountingDownMirrorsCountingUp) {
    // The mirror reaches past the end too: for 0 to 125 the upward count shows 126, so the
    // downward one must show 0 + 125 - 126 = -1 before it settles on 0.
    const struct {
        int low, high;
        float duration;
    } cases[] = {{250, 400, 2.0f}, {0, 5, 2.0f}, {0, 125, 1.0f}, {0, 5000, 2.0f}, {7, 90, 0.5f}};
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.high) + " down to " + std::to_string(c.low));
        Label* up = world.CreateObject("Up")->AddComponent<Label>();
        Label* down = world.CreateObject("Down")->AddComponent<Label>();
        int completed = 0;
        utility->UpdateText<Label>(up, c.low, c.high, c.duration);
        utility->CountDownText<Label>(down, c.high, c.low, c.duration, {}, [&] { ++completed; });
        // 200 frames of 1/64 s are just over 3 s, longer than the longest case, so both counts are
        // finished.
        Run(1.0f / 64.0f, 200);
        // An assertion that stops the test, because the loop indexes both lists by the length of
        // one.
        ASSERT_EQ(down->shown.size(), up->shown.size());
        for (std::size_t i = 0; i < up->shown.size(); ++i) {
            std::string digits = up->shown[i].second;
            // std::stol stops at the first comma and would read "1,280" as 1.
            std::erase(digits, ',');
            long n = std::stol(digits);
            EXPECT_EQ(down->shown[i].second, Utility::FormatN0(c.low + c.high - n)) << "update " << i;
            EXPECT_EQ(down->shown[i].first, up->shown[i].first);
        }
        EXPECT_EQ(down->shown.back().second, Utility::FormatN0(c.low));
        EXPECT_EQ(completed, 1);
    }
}

TEST(FormatN0, GroupsThousands) {
    // The sign must not count as a digit when grouping, and the last value has no positive
    // counterpart in 64 bits, so simply negating it would overflow.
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
    // Both copies exist until the step; the Ref then shows that the whole object of the later one
    // was destroyed.
    fe::Ref<fe::GameObject> second = world.CreateObject("Utility")->AddComponent<Utility>()->gameObject();
    world.Step(0.02f);
    EXPECT_FALSE(second);
    EXPECT_EQ(Utility::instance.Get(), first);
}

} // namespace

namespace {

// --- haptic bursts

struct HapticFixture : ::testing::Test {
    fe::World world;
    Utility* utility = world.CreateObject("Utility")->AddComponent<Utility>();
    fe::RecordingHaptics& haptics =
        world.Service<fe::Haptics>().Install(std::make_unique<fe::RecordingHaptics>());

    void StepFor(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / 0.02f + 0.5f); i < n; ++i)
            world.Step(0.02f);
    }
    // Asks by the handle the utility keeps for its current burst, so it tells whether that routine
    // is still alive, even between pulses.
    bool BurstRunning() { return world.Routines().IsRunning(utility->multipleHapticRoutine); }
    // Pulse times are on the world's clock; subtracting the start lets bursts that begin at
    // different moments share one table.
    std::vector<double> Times(double from) const {
        std::vector<double> times;
        for (auto& pulse : haptics.pulses)
            times.push_back(pulse.time - from);
        return times;
    }
};

TEST_F(HapticFixture, BurstSpreadsItsPulsesOverTheDurationStartingAtOnce) {
    struct Case {
        float count, duration;
        std::vector<double> times;
        float endsAfter; // the routine's last wait ends here
    };
    // The gap is duration / count, and a pulse is due while its index is below the count. For 2.5
    // over 1 s the gap is 0.4 s, and indices 0, 1 and 2 give three pulses. A wait follows the last
    // pulse as well, so that burst ends at 3 * 0.4 = 1.2 s, later than its nominal duration.
    for (const Case& c : {Case{2.0f, 0.6f, {0.0, 0.3}, 0.6f}, Case{4.0f, 0.8f, {0.0, 0.2, 0.4, 0.6}, 0.8f},
                          Case{2.5f, 1.0f, {0.0, 0.4, 0.8}, 1.2f}}) {
        haptics.pulses.clear();
        double start = world.FrameClock().time;
        utility->HapticMultiple(c.count, c.duration, fe::HapticKind::Rigid);
        // Stops one frame short of the end, so the two checks below pin the ending to a single
        // frame.
        StepFor(c.endsAfter - 0.02f);
        EXPECT_TRUE(BurstRunning()) << c.count;
        world.Step(0.02f);
        EXPECT_FALSE(BurstRunning()) << c.count;
        auto times = Times(start);
        ASSERT_EQ(times.size(), c.times.size()) << c.count;
        for (std::size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i], c.times[i], 1e-4) << c.count << " pulse " << i;
        for (auto& pulse : haptics.pulses)
            EXPECT_EQ(pulse.kind, fe::HapticKind::Rigid);
    }
}

TEST_F(HapticFixture, StopEndsTheBurstAtOnceAndANewBurstReplacesTheOld) {
    utility->HapticMultiple(15.0f, 5.0f, fe::HapticKind::Light);
    StepFor(1.0f);
    // 15 pulses over 5 s are a third of a second apart, so three fall within the first second.
    ASSERT_EQ(haptics.pulses.size(), 3u);
    // Compared as a difference, since the stop counter need not be at zero by now.
    int stopsBefore = haptics.stops;
    utility->StopMultipleHaptic();
    EXPECT_EQ(haptics.stops, stopsBefore + 1) << "all haptics stopped";
    StepFor(2.0f);
    EXPECT_EQ(haptics.pulses.size(), 3u) << "no pulse after the stop";
    EXPECT_FALSE(BurstRunning());

    haptics.pulses.clear();
    utility->HapticMultiple(15.0f, 5.0f, fe::HapticKind::Light);
    StepFor(0.5f);
    // Starts while the first burst still has most of its pulses ahead. Two Light pulses were
    // played in the first half second.
    utility->HapticMultiple(2.0f, 0.6f, fe::HapticKind::Rigid);
    // Longer than the whole first burst, so any pulse it still sent would appear in the list as
    // another Light.
    StepFor(6.0f);
    std::vector<fe::HapticKind> kinds;
    for (auto& pulse : haptics.pulses)
        kinds.push_back(pulse.kind);
    EXPECT_EQ(kinds, (std::vector<fe::HapticKind>{fe::HapticKind::Light, fe::HapticKind::Light,
                                                  fe::HapticKind::Rigid, fe::HapticKind::Rigid}));
}

// --- tween kills

TEST(KillTween, StopsOnlyARunningTweenAndCompletesItWhenAsked) {
    struct Case {
        bool complete;
        float value;
        int completions;
    };
    // The -1 in the first row is never compared: without completion the value must stay where it
    // was midway.
    for (Case c : {Case{false, -1.0f, 0}, Case{true, 10.0f, 1}}) {
        fe::World world;
        float value = 0.0f;
        int completions = 0;
        fe::Tween tween = fe::TweenManager::Current()
                              .To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
                              .OnComplete([&] { ++completions; });
        // 0.2 s into a tween of one second, so it is certainly still running when it is killed.
        for (int i = 0; i < 10; ++i)
            world.Step(0.02f);
        float midway = value;
        Utility::KillTween(tween, c.complete);
        // A further frame shows that the killed tween no longer writes its value.
        world.Step(0.02f);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(value, c.complete ? c.value : midway) << c.complete;
        // Asking for completion now must not run the callback: the count stays 0 for the tween
        // that was cut off and 1 for the one that was completed.
        Utility::KillTween(tween, true); // already over: nothing runs again
        EXPECT_EQ(completions, c.completions) << c.complete;
    }
    // Handles that never belonged to a tween must be accepted, and no world is alive at this
    // point.
    Utility::KillTween(fe::Tween{}, true); // none given
    Utility::KillTween(fe::Sequence{}, true);
}

TEST(KillTween, CompletingASequenceRunsItsStepsToTheEnd) {
    fe::World world;
    float a = 0.0f, b = 0.0f;
    bool done = false;
    auto& tweens = fe::TweenManager::Current();
    fe::Sequence sequence =
        tweens.CreateSequence()
            .Append(tweens.To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5f))
            .Append(tweens.To<float>([&] { return b; }, [&](float v) { b = v; }, 2.0f, 0.5f))
            .OnComplete([&] { done = true; });
    // After one frame the first tween has barely begun and the second is not due for half a
    // second. Completion must still carry both to their exact end values, or b would stay at 0.
    world.Step(0.02f);
    Utility::KillTween(sequence, true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(sequence.IsActive());
}

} // namespace
