/*
 * Checks what Singleton::Claim does with a second component of the same type for each of its three
 * kinds, and that a destroyed holder frees the place. A small Manager template claims in Awake and
 * remembers the answer. The tests create copies, step the world so that destruction takes effect,
 * and look at who holds the instance.
 */
#include "game/core/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace frostova;

namespace {

// One manager per kind, each with its own static instance.
template <Singleton::Kind K>
struct Manager : fe::Component {
    // Static per value of K, so kinds cannot disturb each other. It outlives every test's world,
    // so the tests rely on the Ref reading empty once its component is gone.
    static inline fe::Ref<Manager> instance;
    bool claimed = false;
    void Awake() override { claimed = Singleton::Claim(instance, this, K); }
};

template <Singleton::Kind K>
void ExpectSecondCopy(bool secondWins, bool secondSurvives, const char* kind) {
    fe::World world;
    auto* first = world.CreateObject("First")->AddComponent<Manager<K>>();
    auto* second = world.CreateObject("Second")->AddComponent<Manager<K>>();
    // Taken before the step, while the second copy certainly exists; afterwards it tells whether
    // the object survived.
    fe::Ref<fe::GameObject> secondObject = second->gameObject();
    world.Step(0.02f);
    EXPECT_TRUE(first->claimed) << kind;
    EXPECT_EQ(Manager<K>::instance.Get(), secondWins ? second : first) << kind;
    EXPECT_EQ(static_cast<bool>(secondObject), secondSurvives) << kind;
    // The raw pointer may be read only if the copy survived, since otherwise it points at a
    // destroyed component.
    if (secondSurvives) {
        EXPECT_EQ(second->claimed, secondWins) << kind;
    }
}

TEST(Singleton, EachKindTreatsALaterCopyItsOwnWay) {
    ExpectSecondCopy<Singleton::Kind::FirstWinsCopyDestroyed>(false, false, "first wins, copy destroyed");
    ExpectSecondCopy<Singleton::Kind::FirstWinsCopyStays>(false, true, "first wins, copy stays");
    ExpectSecondCopy<Singleton::Kind::LastWins>(true, true, "last wins");
}

TEST(Singleton, AFirstOneThatDiedMakesRoomForTheNext) {
    fe::World world;
    using Stays = Manager<Singleton::Kind::FirstWinsCopyStays>;
    fe::Destroy(world.CreateObject("Old")->AddComponent<Stays>()->gameObject());
    // Finishes the destruction of the old holder, so that its place is free.
    world.Step(0.02f);
    auto* next = world.CreateObject("New")->AddComponent<Stays>();
    // No step is needed before this check: outside a build batch, Awake runs within AddComponent.
    EXPECT_EQ(Stays::instance.Get(), next);
}

} // namespace
