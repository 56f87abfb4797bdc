#include "engine/core/World.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace fe {

World* World::current_ = nullptr;

World::World(WorldSettings settings) : settings_(std::move(settings)) {
    if (current_) throw std::logic_error("only one World may exist at a time");
    current_ = this;
    if (settings_.seed) rng_.Seed(*settings_.seed);
    scenes_ = std::make_unique<SceneManager>(*this);
}

World::~World() {
    // Every object gets its OnDisable/OnDestroy while the services it may call still exist.
    std::vector<GameObject*> roots;
    // Collected first because DestroyNow erases from objects_, which would upset this loop. Roots
    // are enough, as each takes its children along.
    for (auto& [raw, object] : objects_)
        if (!object->transform()->Parent()) roots.push_back(object.get());
    for (GameObject* root : roots)
        DestroyNow(root);
    routines_.Clear();
    delayed_.Clear();
    hooks_.clear();
    // Reverse order of creation, so a service goes before the ones that were already there when it
    // was created.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it)
        services_.erase(*it);
    scenes_.reset();
    // Cleared last, so the destroy callbacks above can still use World::Current().
    current_ = nullptr;
}

World& World::Current() {
    assert(current_ && "no World exists");
    return *current_;
}

// --- objects

GameObject* World::AddObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name), std::move(transform));
    GameObject* raw = object.get();
    objects_[raw] = std::move(object);
    // An object without a parent joins the scene being built, or else the active one. A parent's
    // scene takes precedence over both.
    Scene* scene = buildingScene_ ? buildingScene_ : scenes_->ActiveScene();
    raw->SetSceneRecursive(parent ? parent->gameObject()->OwnerScene() : scene);
    OnComponentAttached(raw->transform());
    // False keeps the fresh local values, so the object is placed relative to its parent.
    if (parent) raw->transform()->SetParent(parent, false);
    return raw;
}

GameObject* World::Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab) {
        Log::Error("Instantiate called with an empty prefab");
        return nullptr;
    }
    // Holds back Awake until the whole prefab is built, so components can find each other there.
    BuildBatch batch(*this);
    return prefab.Build(parent);
}

void World::Destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay > 0.0f) {
        // Not marked yet: the object runs normally until its time. At time 3 with a delay of 2, it
        // is due at 5 and FlushDestroyed picks it up.
        timedDestroy_.push_back({object, clock_.time + delay});
        return;
    }
    if (object->destroyQueued_) return;
    object->destroyQueued_ = true;
    // The components drop out of the frame loops from now on, although the object is freed only in
    // the flush.
    for (auto& c : object->components_)
        c->destroyQueued_ = true;
    destroyQueue_.push_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyQueued_) return;
    // Every object needs its transform for hierarchy and scene lookups, so it goes only with the
    // object.
    if (component == component->gameObject()->transform()) {
        Log::Error("a transform cannot be destroyed on its own; destroy its game object");
        return;
    }
    component->destroyQueued_ = true;
    componentDestroyQueue_.push_back(component);
}

std::vector<GameObject*> World::RootObjects(const Scene* scene) const {
    std::vector<GameObject*> roots;
    // The map's iteration order is arbitrary, hence the sort. Slots serve as creation order
    // because compaction renumbers them without reordering.
    for (auto& [raw, object] : objects_)
        if (!object->transform()->Parent() && object->OwnerScene() == scene) roots.push_back(object.get());
    // Stable order: creation order of their transforms.
    std::sort(roots.begin(), roots.end(),
              [](GameObject* a, GameObject* b) { return a->transform()->slot_ < b->transform()->slot_; });
    return roots;
}

// --- lifecycle

void World::OnComponentAttached(Component* component) {
    // slot_ is the component's index in components_, which lets destruction clear its entry
    // without a search.
    component->slot_ = components_.size();
    components_.push_back(component);
    if (batchDepth_ > 0) {
        pendingAwake_.push_back(component);
        return;
    }
    if (component->gameObject()->ActiveInHierarchy()) Activate(component);
}

void World::Activate(Component* component) {
    if (batchDepth_ > 0) return; // the batch's end awakes it
    if (component->destroyQueued_ || !component->gameObject()->ActiveInHierarchy()) return;
    // Awake runs once, even for a disabled component, provided its object is active. The flag is
    // set before the call so that a nested activation cannot repeat it.
    if (!component->awoken_) {
        component->awoken_ = true;
        component->Awake();
        pendingStart_.push_back(component);
    }
    // destroyQueued_ is tested again because Awake may have destroyed the component.
    // enableNotified_ pairs each OnEnable with one OnDisable.
    if (component->enabled_ && !component->enableNotified_ && !component->destroyQueued_) {
        component->enableNotified_ = true;
        component->OnEnable();
    }
}

void World::Deactivate(Component* component) {
    if (component->enableNotified_) {
        component->enableNotified_ = false;
        component->OnDisable();
    }
    // Routines stop even if OnEnable never ran.
    routines_.StopAll(component);
}

void World::EndBatch() {
    // The depth is already zero when the loop begins; otherwise Activate would return without
    // doing anything.
    if (--batchDepth_ > 0) return;
    // Awake calls may build further objects; those join this pass.
    for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
        // Entries are read by index because Awake may append to the list. Components on inactive
        // objects are skipped here and stay unawoken.
        Component* c = pendingAwake_[i].Get();
        if (c) Activate(c);
    }
    pendingAwake_.clear();
}

void World::RunStarts() {
    // Start may create components; they start in the same pass once awake.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        if (!c || c->started_ || c->destroyQueued_) {
            pendingStart_[i] = nullptr;
            continue;
        }
        // The entry stays in the list, so it is looked at again every frame until the component is
        // active and enabled.
        if (!c->IsActiveAndEnabled()) continue; // starts when first enabled
        c->started_ = true;
        // Cleared before the call, since Start may grow the vector and move its entries. The erase
        // below then drops the empty ones.
        pendingStart_[i] = nullptr;
        c->Start();
    }
    std::erase_if(pendingStart_, [](const Ref<Component>& r) { return !r; });
}

template <class F>
void World::ForEachLiveComponent(F&& f) {
    // Components added during the pass wait for the next frame (they still need Start).
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // The state is checked just before each call, because an earlier callback in this pass may
        // have disabled or destroyed the component.
        if (c && c->started_ && !c->destroyQueued_ && c->IsActiveAndEnabled()) f(c);
    }
}

// --- frame

void World::Step(float deltaTime) {
    float dt = std::clamp(deltaTime, 0.0f, clock_.maximumDeltaTime);
    if (stallExcused_ && clock_.frameCount > 0) dt = std::min(dt, clock_.deltaTime);
    stallExcused_ = false;
    clock_.frameCount++;
    clock_.deltaTime = dt;
    clock_.time += dt;

    scenes_->ProcessPending();
    RunStarts();
    Service<Input>().BeginFrame();
    RunHooks(FramePhase::Input, dt);
    RunFixedSteps(dt);
    ForEachLiveComponent([](Component* c) { c->Update(); });
    routines_.Tick();
    delayed_.Tick();
    RunHooks(FramePhase::Animation, dt);
    ForEachLiveComponent([](Component* c) { c->LateUpdate(); });
    RunHooks(FramePhase::Render, dt);
    FlushDestroyed();
    RunHooks(FramePhase::EndOfFrame, dt);
}

void World::RunFixedSteps(float dt) {
    constexpr double kEpsilon = 1e-7;
    // The remainder carries over: with a step of 0.02, a frame of 0.05 runs two steps and leaves
    // 0.01 for the next. A short frame may run none.
    clock_.fixedAccumulator += dt;
    while (clock_.fixedAccumulator + kEpsilon >= clock_.fixedDeltaTime) {
        clock_.fixedAccumulator -= clock_.fixedDeltaTime;
        clock_.fixedTime += clock_.fixedDeltaTime;
        // Makes Time::DeltaTime return the fixed step inside FixedUpdate and the FixedStep hooks.
        clock_.inFixedStep = true;
        ForEachLiveComponent([](Component* c) { c->FixedUpdate(); });
        RunHooks(FramePhase::FixedStep, clock_.fixedDeltaTime);
        clock_.inFixedStep = false;
    }
    // The tolerance can let a step run slightly early and leave a tiny negative remainder.
    if (clock_.fixedAccumulator < 0.0) clock_.fixedAccumulator = 0.0;
}

int World::AddFrameHook(FramePhase phase, std::function<void(float)> hook) {
    // Ids start at 1 and increase, so a removed hook's id is not reused.
    hooks_.push_back(std::make_unique<FrameHook>(FrameHook{++nextHookId_, phase, std::move(hook)}));
    return nextHookId_;
}

void World::RemoveFrameHook(int id) {
    // Only flagged here: erasing during a run would shift the entries RunHooks is indexing and
    // could free the hook that is executing.
    for (auto& h : hooks_)
        if (h->id == id) h->removed = true;
    if (runningHooks_ == 0)
        std::erase_if(hooks_, [](const std::unique_ptr<FrameHook>& h) { return h->removed; });
}

void World::RunHooks(FramePhase phase, float dt) {
    // Hooks added meanwhile start the next time their phase runs; removed ones are erased afterwards.
    ++runningHooks_;
    const std::size_t count = hooks_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (FrameHook& h = *hooks_[i]; h.phase == phase && !h.removed) h.hook(dt);
    if (--runningHooks_ == 0)
        std::erase_if(hooks_, [](const std::unique_ptr<FrameHook>& h) { return h->removed; });
}

// --- destruction

void World::FlushDestroyed() {
    // The small slack absorbs rounding in the summed frame times. Destroy without a delay adds to
    // destroyQueue_, not to the list being looped over.
    for (auto& timed : timedDestroy_)
        if (timed.object && clock_.time + 1e-5 >= timed.at) Destroy(timed.object.Get());
    std::erase_if(timedDestroy_, [](const TimedDestroy& t) { return !t.object || t.object->destroyQueued_; });

    // OnDestroy may destroy more; keep going until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Moved out because OnDestroy may append to the queue; additions are handled in the next
        // round. The null checks skip entries already freed, such as a child that went with its
        // parent.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& c : components)
            if (c) DestroyComponentNow(c.Get());
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& o : objects)
            if (o) DestroyNow(o.Get());
    }
    // Safe indexes matter here: no component loop is running, so the gaps can be closed. Each
    // slot_ must then be renumbered, or later removals would clear the wrong entry.
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->slot_ = i;
}

void World::DestroyComponentNow(Component* component) {
    Deactivate(component);
    // A component that never woke gets no OnDestroy. The call comes after OnDisable and while the
    // component is still attached to its owner.
    if (component->awoken_) component->OnDestroy();
    delayed_.CancelAll(component);
    GameObject* owner = component->gameObject();
    components_[component->slot_] = nullptr;
    // Must come before the erase below, which frees the component.
    component->MarkDead();
    std::erase_if(owner->components_,
                  [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
}

void World::DestroyNow(GameObject* object) {
    // Children first; every callback runs before anything of the tree is freed.
    std::vector<GameObject*> order;
    std::function<void(GameObject*)> collect = [&](GameObject* o) {
        for (Transform* child : o->transform()->Children())
            collect(child->gameObject());
        // Added after its children: a root A with children B and C gives B, C, A.
        order.push_back(o);
    };
    collect(object);
    for (GameObject* o : order) {
        // Marking also makes any Destroy call on an object already handled here do nothing, so
        // callbacks cannot queue it again.
        o->destroyQueued_ = true;
        for (auto& c : o->components_) {
            c->destroyQueued_ = true;
            Deactivate(c.get());
        }
    }
    for (GameObject* o : order)
        for (auto& c : o->components_)
            if (c->awoken_) c->OnDestroy();
    // Only the top needs unlinking from a surviving parent; the links inside the tree vanish with
    // it.
    object->transform()->Detach();
    for (GameObject* o : order)
        ReleaseObject(o);
}

void World::ReleaseObject(GameObject* object) {
    for (auto& c : object->components_) {
        // Repeated because OnDestroy may have started routines or delayed calls after Deactivate
        // ran.
        routines_.StopAll(c.get());
        delayed_.CancelAll(c.get());
        if (c->slot_ < components_.size() && components_[c->slot_] == c.get())
            components_[c->slot_] = nullptr;
        c->MarkDead();
    }
    object->MarkDead();
    // Frees the object and its components, so it must be the last use of the pointer.
    objects_.erase(object);
}

} // namespace fe
