#pragma once
// The world owns every game object, the scenes, the clock and the engine services, and steps frames in
// a fixed order: scene operations and Start calls, input, fixed steps, Update, routines, delayed calls,
// animations, LateUpdate, render, deferred destruction. It runs headless; the app adds a window and a
// renderer through frame hooks. One world is current at a time (the static engine calls use it).

#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace fe {

// EndOfFrame runs last, after deferred destruction (what OnDestroy changed is part of the frame).
enum class FramePhase { Input, FixedStep, Animation, Render, EndOfFrame };

struct WorldSettings {
    // Where preferences and saved files live; empty keeps preferences in memory only (tests).
    std::filesystem::path dataDir;
    std::optional<std::uint32_t> seed;
};

// Engine subsystems that live as long as a world (animations, renderer, audio...).
class WorldService {
public:
    virtual ~WorldService() = default;
};

class World {
public:
    explicit World(WorldSettings settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent() { return current_; }

    // One frame of the given length (capped at Clock::maximumDeltaTime).
    void Step(float deltaTime);
    // The frame under way stalls on purpose (shaders built behind a load fade): the next frame
    // advances the clock as this one did, so nothing on screen jumps by the stall. A fixed frame
    // length stays as it is.
    void ExcuseStall() { stallExcused_ = true; }

    // --- objects
    template <class TTransform = Transform>
    GameObject* CreateObject(std::string name, Transform* parent = nullptr) {
        return AddObject(std::move(name), std::make_unique<TTransform>(), parent);
    }
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    // Deferred to the end of the frame (or `delay` seconds later).
    void Destroy(GameObject* object, float delay = 0.0f);
    void Destroy(Component* component);
    std::size_t ObjectCount() const { return objects_.size(); }
    std::vector<GameObject*> RootObjects(const Scene* scene) const;

    // Objects created inside a batch get their Awake calls when the outermost batch ends.
    class BuildBatch {
    public:
        explicit BuildBatch(World& world) : world_(world) { ++world_.batchDepth_; }
        ~BuildBatch() { world_.EndBatch(); }
        BuildBatch(const BuildBatch&) = delete;
        BuildBatch& operator=(const BuildBatch&) = delete;

    private:
        World& world_;
    };

    // --- clocks, scenes, services
    Clock& FrameClock() { return clock_; }
    const Clock& FrameClock() const { return clock_; }
    SceneManager& Scenes() { return *scenes_; }
    RoutineScheduler& Routines() { return routines_; }
    DelayedCalls& Delayed() { return delayed_; }
    PrefabRegistry& Prefabs() { return prefabs_; }
    RandomGenerator& Rng() { return rng_; }
    const std::filesystem::path& DataPath() const { return settings_.dataDir; }

    int AddFrameHook(FramePhase phase, std::function<void(float deltaTime)> hook);
    void RemoveFrameHook(int id);

    template <class T>
    T* FindService() const {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // Created on first use with (World&).
    template <class T>
    T& Service() {
        if (T* found = FindService<T>()) return *found;
        auto created = std::make_unique<T>(*this);
        T* raw = created.get();
        services_[typeid(T)] = std::move(created);
        serviceOrder_.push_back(typeid(T));
        return *raw;
    }

private:
    bool stallExcused_ = false;

    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    struct FrameHook {
        int id;
        FramePhase phase;
        std::function<void(float)> hook;
        bool removed = false;
    };

    GameObject* AddObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    void OnComponentAttached(Component* component);
    // Awake (once) and OnEnable for a component whose object is active in the hierarchy.
    void Activate(Component* component);
    void Deactivate(Component* component);
    void EndBatch();
    void RunStarts();
    void RunHooks(FramePhase phase, float deltaTime);
    void RunFixedSteps(float deltaTime);
    template <class F>
    void ForEachLiveComponent(F&& f);
    void FlushDestroyed();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void ReleaseObject(GameObject* object);

    static World* current_;

    WorldSettings settings_;
    Clock clock_;
    RandomGenerator rng_;
    RoutineScheduler routines_{clock_};
    DelayedCalls delayed_{clock_};
    PrefabRegistry prefabs_;
    std::unique_ptr<SceneManager> scenes_;

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_; // creation order; null where one was removed
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    struct TimedDestroy {
        Ref<GameObject> object;
        double at;
    };
    std::vector<TimedDestroy> timedDestroy_;
    int batchDepth_ = 0;
    Scene* buildingScene_ = nullptr;

    // On the heap: a hook may add another (a service created on first use) while it runs.
    std::vector<std::unique_ptr<FrameHook>> hooks_;
    int nextHookId_ = 0;
    int runningHooks_ = 0; // hooks removed while hooks run are erased afterwards
    std::unordered_map<std::type_index, std::unique_ptr<WorldService>> services_;
    std::vector<std::type_index> serviceOrder_;
};

// Shorthands on the current world.
inline GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
    return World::Current().Instantiate(prefab, parent);
}
inline void Destroy(GameObject* object, float delay = 0.0f) {
    World::Current().Destroy(object, delay);
}
inline void Destroy(Component* component) {
    World::Current().Destroy(component);
}

} // namespace fe
