#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fe;

namespace {

// Records every lifecycle call as "name.Method".
struct Journal {
    std::vector<std::string> calls;
    void Add(const std::string& who, const char* what) { calls.push_back(who + "." + what); }
    int CountOf(const std::string& entry) const {
        int n = 0;
        for (auto& c : calls)
            n += c == entry;
        return n;
    }
    // An absent entry gives calls.size(), which compares as later than any recorded call.
    std::size_t IndexOf(const std::string& entry) const {
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i] == entry) return i;
        return calls.size();
    }
};

// Journals a callback before running its optional hook, so whatever the hook triggers is recorded
// after it. Hooks are set after AddComponent, so onAwake can fire only where Awake is held back,
// as inside a BuildBatch.
class Probe : public Component {
public:
    Probe(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    std::function<void()> onUpdate;
    std::function<void()> onAwake;
    std::function<void()> onStart;

protected:
    void Awake() override {
        journal_.Add(name_, "Awake");
        if (onAwake) onAwake();
    }
    void OnEnable() override { journal_.Add(name_, "OnEnable"); }
    void Start() override {
        journal_.Add(name_, "Start");
        if (onStart) onStart();
    }
    void Update() override {
        journal_.Add(name_, "Update");
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override { journal_.Add(name_, "FixedUpdate"); }
    void LateUpdate() override { journal_.Add(name_, "LateUpdate"); }
    void OnDisable() override { journal_.Add(name_, "OnDisable"); }
    void OnDestroy() override { journal_.Add(name_, "OnDestroy"); }

private:
    Journal& journal_;
    std::string name_;
};

TEST(Lifecycle, BatchAwakesEveryoneBeforeAnyStartAndRunsTheFrameOrder) {
    Journal j; // outlives the world: teardown still reports OnDestroy
    World world;
    {
        // Leaving this scope destroys the batch, and that is when the delayed calls run.
        World::BuildBatch batch(world);
        world.CreateObject("a")->AddComponent<Probe>(j, "a");
        world.CreateObject("b")->AddComponent<Probe>(j, "b");
        EXPECT_TRUE(j.calls.empty()) << "Awake waits for the end of the batch";
    }
    // Awake and OnEnable come as a pair for each component, not as two passes.
    EXPECT_EQ(j.calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    j.calls.clear();
    // One 0.02 s frame is exactly one fixed step, so each phase appears once, and it finishes for
    // both objects before the next phase begins.
    world.Step(0.02f);
    EXPECT_EQ(j.calls, (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate",
                                                 "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// The fixed interval is 0.02 s and the remainder is carried over: 0.05 leaves 0.01, and the final
// 0.005 is too little for another step.
TEST(Lifecycle, FixedStepsFollowTheAccumulator) {
    Journal j; // outlives the world: teardown still reports OnDestroy
    World world;
    world.CreateObject("a")->AddComponent<Probe>(j, "a");
    world.Step(0.05f); // 2 steps, 0.01 left
    EXPECT_EQ(j.CountOf("a.FixedUpdate"), 2);
    world.Step(0.01f); // 0.02 accumulated: one more
    EXPECT_EQ(j.CountOf("a.FixedUpdate"), 3);
    world.Step(0.005f);
    EXPECT_EQ(j.CountOf("a.FixedUpdate"), 3);
}

TEST(Lifecycle, DeltaTimeIsCapped) {
    World world;
    world.Step(5.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaximumDeltaTime());
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST(Lifecycle, AnExcusedStallAdvancesTheNextFrameAsTheLastOne) {
    World world;
    world.Step(0.02f);
    world.ExcuseStall();
    world.Step(0.3f); // the stall's length, measured
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
    world.Step(0.3f); // one excuse covers one frame
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.3f);
    world.ExcuseStall();
    world.Step(0.3f); // a fixed frame length is what the last frame took, so it stays
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.3f);
}

TEST(Lifecycle, InactiveObjectGetsNothingUntilActivated) {
    Journal j; // outlives the world: teardown still reports OnDestroy
    World world;
    GameObject* parent = world.CreateObject("parent");
    // Deactivated before the child exists, so the child's probe is added under an inactive parent
    // and even its Awake is held back.
    parent->SetActive(false);
    GameObject* child = world.CreateObject("child", parent->transform());
    child->AddComponent<Probe>(j, "child");
    world.Step(0.02f);
    EXPECT_TRUE(j.calls.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    // SetActive itself makes these calls, with no step needed; Start still waits for the next
    // frame.
    EXPECT_EQ(j.calls, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    world.Step(0.01f);
    EXPECT_EQ(j.CountOf("child.Start"), 1);
    EXPECT_LT(j.IndexOf("child.Start"), j.IndexOf("child.Update"));

    parent->SetActive(false);
    EXPECT_EQ(j.calls.back(), "child.OnDisable");
    j.calls.clear();
    world.Step(0.02f);
    EXPECT_TRUE(j.calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(j.calls, (std::vector<std::string>{"child.OnEnable"})) << "Awake and Start run once only";
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    Journal j; // outlives the world: teardown still reports OnDestroy
    World world;
    auto* spawner = world.CreateObject("spawner")->AddComponent<Probe>(j, "spawner");
    bool spawned = false;
    spawner->onUpdate = [&] {
        // Update runs in both frames, so the flag limits it to one spawn.
        if (spawned) return;
        spawned = true;
        world.CreateObject("late")->AddComponent<Probe>(j, "late");
    };
    world.Step(0.01f);
    EXPECT_EQ(j.CountOf("late.Awake"), 1);
    EXPECT_EQ(j.CountOf("late.Start"), 0);
    EXPECT_EQ(j.CountOf("late.Update"), 0);
    world.Step(0.01f);
    EXPECT_EQ(j.CountOf("late.Start"), 1);
    EXPECT_EQ(j.CountOf("late.Update"), 1);
}

TEST(Lifecycle, DestroyIsDeferredChildrenFirstAndRefsTurnNull) {
    Journal j; // outlives the world: teardown still reports OnDestroy
    World world;
    GameObject* root = world.CreateObject("root");
    root->AddComponent<Probe>(j, "root");
    GameObject* child = world.CreateObject("child", root->transform());
    child->AddComponent<Probe>(j, "child");
    // Refs are used for the checks because the raw pointers dangle once the step has destroyed the
    // objects.
    Ref<GameObject> rootRef = root;
    Ref<Probe> childProbe = child->GetComponent<Probe>();

    // Destroy during iteration: the other component still updates safely this frame.
    auto* killer = world.CreateObject("killer")->AddComponent<Probe>(j, "killer");
    killer->onUpdate = [&] {
        if (rootRef) Destroy(rootRef.Get());
    };
    world.Step(0.01f); // Start, then killer destroys in its Update
    EXPECT_FALSE(rootRef) << "destroyed at the end of the frame";
    EXPECT_FALSE(childProbe);
    // Expected order: child.OnDisable, root.OnDisable, child.OnDestroy, root.OnDestroy. The whole
    // tree is disabled before any of it is destroyed.
    std::size_t childDisable = j.IndexOf("child.OnDisable"), rootDisable = j.IndexOf("root.OnDisable");
    std::size_t childDestroy = j.IndexOf("child.OnDestroy"), rootDestroy = j.IndexOf("root.OnDestroy");
    EXPECT_LT(childDisable, rootDisable);
    EXPECT_LT(rootDisable, childDestroy) << "every OnDisable before the OnDestroys";
    EXPECT_LT(childDestroy, rootDestroy);
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST(Lifecycle, DestroyedInAwakeNeverStarts) {
    Journal j; // outlives the world: teardown still reports OnDestroy
    World world;
    GameObject* second = nullptr;
    {
        World::BuildBatch batch(world);
        second = world.CreateObject("second");
        auto* p = second->AddComponent<Probe>(j, "second");
        // The batch delays Awake until the closing brace, so a hook set after AddComponent is
        // still in time.
        p->onAwake = [second] { Destroy(second); };
    }
    world.Step(0.01f);
    EXPECT_EQ(j.CountOf("second.Start"), 0);
    EXPECT_EQ(j.CountOf("second.OnDestroy"), 1);
}

TEST(Lifecycle, ReparentKeepsOrResetsWorldPlacement) {
    World world;
    GameObject* parent = world.CreateObject("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    parent->transform()->SetEulerAngles({0, 90, 0});
    GameObject* child = world.CreateObject("child");
    child->transform()->SetPosition({1, 2, 3});

    // Passing true keeps the world placement: the parent is turned and doubled in size, yet the
    // child stays at (1, 2, 3) with world scale 1, so its local values must change, the scale to
    // 0.5.
    child->transform()->SetParent(parent->transform(), true);
    glm::vec3 p = child->transform()->Position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    EXPECT_NEAR(child->transform()->LossyScale().x, 1, 1e-4);

    // Detached first so that the local position is set without a parent; attaching with false then
    // keeps the local values and lets the world position move.
    child->transform()->SetParent(nullptr, true);
    child->transform()->SetLocalPosition({1, 0, 0});
    child->transform()->SetParent(parent->transform(), false);
    p = child->transform()->Position(); // local (1,0,0) scaled by 2, turned 90 degrees about y
    // (1, 0, 0) doubled is (2, 0, 0), a quarter turn about y makes it (0, 0, -2), and adding the
    // parent's position gives (10, 0, -2).
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, -2, 1e-4);
}

TEST(Lifecycle, EulerAnglesRoundTrip) {
    for (glm::vec3 e : {glm::vec3{0, 0, 0}, glm::vec3{30, 45, 60}, glm::vec3{0, 270, 0},
                        glm::vec3{10, 0, 350}, glm::vec3{80, 120, 200}}) {
        glm::vec3 out = Transform::ToEuler(Transform::FromEuler(e));
        glm::quat a = Transform::FromEuler(e), b = Transform::FromEuler(out);
        // Different angle triples can describe one rotation, so the rotations are compared
        // instead. The absolute value is needed because q and -q are the same rotation.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5) << e.x << "," << e.y << "," << e.z;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(out[i], 0.0f);
            EXPECT_LT(out[i], 360.0f);
        }
    }
    // Angles below 90 about x come back as given.
    glm::vec3 out = Transform::ToEuler(Transform::FromEuler({30, 45, 60}));
    EXPECT_NEAR(out.x, 30, 1e-3);
    EXPECT_NEAR(out.y, 45, 1e-3);
    EXPECT_NEAR(out.z, 60, 1e-3);
}

TEST(Lifecycle, PrefabBuildsAFreshTreeAndAwakesItAtOnce) {
    Journal j; // outlives the world: teardown still reports OnDestroy
    World world;
    // Builds one new tree per Instantiate. It captures the journal and the world by reference, so
    // it must not be called after they are gone.
    Prefab prefab = world.Prefabs().Register("Cake", [&](Transform* parent) {
        // A baseline instead of a check for empty, as the second instance finds the first one's
        // calls in the journal.
        const std::size_t before = j.calls.size();
        GameObject* root = world.CreateObject("Cake", parent);
        root->AddComponent<Probe>(j, "root");
        GameObject* part = world.CreateObject("Topping", root->transform());
        part->AddComponent<Probe>(j, "part");
        EXPECT_EQ(j.calls.size(), before) << "nothing awakes while the tree is being built";
        return root;
    });
    GameObject* holder = world.CreateObject("holder");
    GameObject* a = Instantiate(*world.Prefabs().Find("Cake"), holder->transform());
    GameObject* b = Instantiate(prefab, holder->transform());
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform()->Parent(), holder->transform());
    // No step has run: both trees were awake by the time Instantiate returned.
    EXPECT_EQ(j.CountOf("root.Awake"), 2);
    EXPECT_EQ(j.CountOf("part.Awake"), 2);
    // An unknown name gives an empty optional, so dereferencing the result, as done above, needs a
    // registered name.
    EXPECT_FALSE(world.Prefabs().Find("Nope").has_value());
}

} // namespace

namespace {

TEST(FrameHooks, AHookMayRemoveItselfAndOthersWhileHooksRun) {
    World world;
    int first = 0, second = 0;
    int secondId = 0;
    // Both ids are captured by reference: neither is known when this hook is made, and they are
    // read when it runs inside Step.
    int firstId = world.AddFrameHook(FramePhase::Input, [&](float) {
        ++first;
        world.RemoveFrameHook(firstId);
        world.RemoveFrameHook(secondId); // later in the same phase: not called this frame either
    });
    secondId = world.AddFrameHook(FramePhase::Input, [&](float) { ++second; });
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

} // namespace
