/*
 * Checks the ready-made character clips in two ways. The table lists each clip with the way it has
 * to end, and the first test samples every channel at its start and end against that. The second
 * group plays the same table on a body built to the default rig's names, to catch paths that match
 * no part and legs that do not swing in opposition.
 */
#include "engine/anim/CharacterClips.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fe;

namespace {

// How a clip has to finish: Loops joins its own start, AtRest returns to zero offset, and Holds
// stays in a changed pose.
enum class Ends { Loops, AtRest, Holds };

struct ClipCase {
    const char* name;
    AnimationClipPtr (*make)(const CharacterRig&);
    Ends ends;
};

// Gives Walk the one-argument signature that ClipCase::make requires, leaving anything else at its
// default.
AnimationClipPtr DefaultWalk(const CharacterRig& rig) {
    return CharacterClips::Walk(rig);
}

const ClipCase kClips[] = {
    {"Idle", CharacterClips::Idle, Ends::Loops},
    {"Walk", DefaultWalk, Ends::Loops},
    {"Wave", CharacterClips::Wave, Ends::AtRest},
    {"Cheer", CharacterClips::Cheer, Ends::AtRest},
    {"Bow", CharacterClips::Bow, Ends::AtRest},
    {"HappyJump", CharacterClips::HappyJump, Ends::AtRest},
    {"HappyDance", CharacterClips::HappyDance, Ends::AtRest},
    {"SadSlump", CharacterClips::SadSlump, Ends::Holds},
    {"SadShake", CharacterClips::SadShake, Ends::Holds},
};

TEST(CharacterClips, StartAtRestAndEndWhereTheirStateNeedsThem) {
    CharacterRig rig;
    for (const ClipCase& c : kClips) {
        AnimationClipPtr clip = c.make(rig);
        SCOPED_TRACE(c.name);
        // Asserted first, since at length 0 the start and end samples would coincide and the seam
        // check would prove nothing.
        ASSERT_GT(clip->Length(), 0.0f);
        EXPECT_EQ(clip->Loop(), c.ends == Ends::Loops);
        bool movesAtEnd = false;
        for (const AnimationChannel& channel : clip->Channels()) {
            EXPECT_TRUE(channel.additive) << channel.path << ": motions are offsets from the modelled pose";
            // Sampled straight from the channel, without an animator, so the end time is not
            // wrapped back to the start.
            float start = channel.source(0.0f), end = channel.source(clip->Length());
            if (c.ends == Ends::Loops) {
                // A loop may begin away from zero; only a difference between its two ends would
                // show as a jump.
                EXPECT_NEAR(start, end, 1e-3f) << channel.path << " has a seam";
            } else {
                EXPECT_NEAR(start, 0.0f, 1e-3f) << channel.path;
                if (c.ends == Ends::AtRest) {
                    EXPECT_NEAR(end, 0.0f, 1e-3f) << channel.path;
                }
                // One channel more than 1 from zero is enough, as a held pose need not move every
                // part.
                movesAtEnd |= std::fabs(end) > 1.0f;
            }
        }
        if (c.ends == Ends::Holds) {
            EXPECT_TRUE(movesAtEnd) << "a sad reaction keeps its drooping pose";
        }
    }
}

// A client body built to the default rig's names, every part turned a little in its rest pose.
class ClientBody : public ::testing::Test {
protected:
    void SetUp() override {
        root = world.CreateObject("client");
        Transform* body = Part("Body", root->transform());
        head = Part("Head", body);
        Part("ArmL", body);
        Part("ArmR", body);
        legLeft = Part("LegL", root->transform());
        legRight = Part("LegR", root->transform());
        animator = root->AddComponent<Animator>();
    }
    Transform* Part(const char* name, Transform* parent) {
        Transform* t = world.CreateObject(name, parent)->transform();
        // A non-zero rest angle, so the swing has to be measured relative to it.
        t->SetLocalEulerAngles({5.0f, 0.0f, 0.0f});
        return t;
    }

    World world;
    GameObject* root = nullptr;
    Transform* head = nullptr;
    Transform* legLeft = nullptr;
    Transform* legRight = nullptr;
    Animator* animator = nullptr;
};

TEST_F(ClientBody, EveryClipFindsItsPartsAndWalkingSwingsTheLegsInTurn) {
    LogCapture log;
    CharacterRig rig;
    for (const ClipCase& c : kClips)
        animator->AddState(c.name, c.make(rig));
    for (const ClipCase& c : kClips) {
        animator->Play(c.name);
        for (int i = 0; i < 20; ++i)
            world.Step(0.02f);
    }
    EXPECT_FALSE(log.Contains("no child named")) << "a rig path does not match the body";

    animator->Play("Walk");
    // Enters the walk at time 0; the five steps below then bring it to 0.1 s.
    world.Step(0.02f);
    for (int i = 0; i < 5; ++i) // a quarter of a leg cycle at 2.4 steps per second is about 0.2 s
        world.Step(0.02f);
    // Takes off the 5 degree rest angle and folds the result into -180 to 180: a reading of 345
    // gives 340, which becomes -20.
    auto swing = [](Transform* leg) { return std::remainder(leg->LocalEulerAngles().x - 5.0f, 360.0f); };
    float left = swing(legLeft), right = swing(legRight);
    EXPECT_GT(left, 15.0f);
    // Equal and opposite swings mean the legs are half a cycle apart.
    EXPECT_NEAR(left, -right, 0.1f);
}

} // namespace
