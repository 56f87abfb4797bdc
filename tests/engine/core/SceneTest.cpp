/*
 * Loads, unloads and switches scenes in a live world and checks which objects exist afterwards and
 * in what order their callbacks ran. The scene fixture registers three builders, and each gives
 * its scene a root with a logging component and a child. Tests load scenes, advance frames with
 * Step, then compare the shared log and scene state, because asynchronous operations finish only
 * when the world steps. A separate test covers the bounds and seeding of the random functions.
 */
#include "engine/core/Routine.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace fe;

namespace {

struct Marker : Component {
    std::vector<std::string>* log = nullptr;
    std::string name;
    // The null check lets a marker run without a log. In these scenes Awake does get logged,
    // although log and name are set after AddComponent returns, so Awake must run only once the
    // builder has filled them in.
    void Awake() override {
        if (log) log->push_back(name + ".Awake");
    }
    void Start() override {
        if (log) log->push_back(name + ".Start");
    }
    void OnDestroy() override {
        if (log) log->push_back(name + ".OnDestroy");
    }
};

class SceneFixture : public ::testing::Test {
protected:
    // Must stay declared before world. Members are destroyed in reverse order, so the log outlives
    // the markers that still point at it while the world is torn down.
    std::vector<std::string> log;
    World world;

    void SetUp() override {
        for (int index : {0, 1, 2}) {
            // The builder runs at load time, after this loop has ended, so index is captured by
            // value.
            world.Scenes().Register(index, "scene" + std::to_string(index), [this, index](Scene&) {
                auto* m = world.CreateObject("root" + std::to_string(index))->AddComponent<Marker>();
                m->log = &log;
                m->name = "s" + std::to_string(index);
                world.CreateObject("child", m->transform());
            });
        }
    }
};

TEST_F(SceneFixture, AdditiveLoadCompletesOnALaterFrameAndObjectsBelongToTheirScene) {
    world.Scenes().LoadScene(0);
    EXPECT_EQ(world.Scenes().SceneCount(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"s0.Awake"}));

    AsyncOperation op = world.Scenes().LoadSceneAsync(1);
    EXPECT_FALSE(op.IsDone());
    EXPECT_EQ(world.Scenes().SceneCount(), 1);
    world.Step(0.02f);
    EXPECT_TRUE(op.IsDone());
    ASSERT_EQ(world.Scenes().SceneCount(), 2);
    Scene* second = world.Scenes().GetSceneByBuildIndex(1);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(world.RootObjects(second).size(), 1u);
    EXPECT_EQ(world.RootObjects(second)[0]->Name(), "root1");
    EXPECT_EQ(world.RootObjects(second)[0]->transform()->GetChild(0)->gameObject()->OwnerScene(), second);
    EXPECT_EQ(world.Scenes().ActiveScene()->BuildIndex(), 0) << "loading does not change the active scene";
    // The load completes at the top of the frame, before that frame's Starts.
    EXPECT_EQ(log, (std::vector<std::string>{"s0.Awake", "s1.Awake", "s0.Start", "s1.Start"}));
}

TEST_F(SceneFixture, UnloadDestroysEveryObjectOfTheSceneButTheSurvivors) {
    world.Scenes().LoadScene(0);
    world.Scenes().LoadSceneAsync(1);
    world.Step(0.02f);
    // Created while scene 0 is still active, so unloading scene 1 must leave it alone. The
    // transient object below is made with scene 1 active and is spared only by DontDestroyOnLoad.
    GameObject* survivor = world.CreateObject("survivor");
    world.Scenes().SetActiveScene(world.Scenes().GetSceneByBuildIndex(1));
    GameObject* inScene1 = world.CreateObject("transient");
    world.Scenes().DontDestroyOnLoad(inScene1);
    Ref<GameObject> survivorRef = survivor, keptRef = inScene1;
    Ref<GameObject> root1 = world.RootObjects(world.Scenes().GetSceneByBuildIndex(1))[0];

    AsyncOperation op = world.Scenes().UnloadSceneAsync(1);
    // Requesting the unload destroys nothing yet; the objects go during the next Step.
    EXPECT_TRUE(root1);
    world.Step(0.02f);
    EXPECT_TRUE(op.IsDone());
    EXPECT_FALSE(root1);
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(survivorRef);
    EXPECT_EQ(world.Scenes().SceneCount(), 1);
    EXPECT_EQ(world.Scenes().ActiveScene()->BuildIndex(), 0) << "the active scene falls back";
    EXPECT_EQ(log.back(), "s1.OnDestroy");
}

struct Switcher : Component {
    std::vector<std::string>* log = nullptr;
    // Each co_await holds the routine until the operation is done, so the load is not requested
    // before the unload has finished. log is used without a null check and must be set before the
    // routine starts.
    Routine Switch(int unload, int load) {
        co_await World::Current().Scenes().UnloadSceneAsync(unload);
        log->push_back("unloaded");
        co_await World::Current().Scenes().LoadSceneAsync(load);
        log->push_back("loaded");
        World::Current().Scenes().SetActiveScene(World::Current().Scenes().GetSceneByBuildIndex(load));
    }
};

TEST_F(SceneFixture, RoutineAwaitsUnloadThenLoadInOrder) {
    world.Scenes().LoadScene(0);
    world.Scenes().LoadSceneAsync(1);
    world.Step(0.02f);
    auto* switcher = world.CreateObject("switcher")->AddComponent<Switcher>();
    switcher->log = &log;
    world.Scenes().DontDestroyOnLoad(switcher->gameObject());
    log.clear();
    switcher->StartRoutine(switcher->Switch(1, 2));
    for (int i = 0; i < 6; ++i)
        world.Step(0.02f);
    // "loaded" follows "s2.Start", so the routine resumes after the Starts of the frame that
    // completed the load.
    EXPECT_EQ(log, (std::vector<std::string>{"s1.OnDestroy", "unloaded", "s2.Awake", "s2.Start", "loaded"}));
    EXPECT_EQ(world.Scenes().ActiveScene()->BuildIndex(), 2);
    EXPECT_EQ(world.Scenes().GetSceneByBuildIndex(1), nullptr);
}

TEST(Random, RangesKeepTheirBoundsAndSeedsRepeat) {
    World world({.dataDir = {}, .seed = 7});
    bool sawLow = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3) << "the upper bound is exclusive";
        sawLow |= v == 0;
        sawTop |= v == 2;
        float f = Random::Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
        float u = Random::Value();
        EXPECT_GE(u, 0.0f);
        EXPECT_LE(u, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawTop);
    // An empty integer range returns its lower bound, although the upper bound is otherwise
    // exclusive.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(42);
    int a = Random::Range(0, 1000000);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

} // namespace
