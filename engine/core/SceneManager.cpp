/*
 * Keeps the loaded scenes, builds them from registered builder functions and tears them down.
 * Synchronous loads go straight to Build; async requests are queued in pending_, and
 * ProcessPending later runs them through the same Build and Unload. Objects are tied to a scene by
 * their owner scene, which the world takes from buildingScene_ while a builder runs. The
 * persistent scene is held apart from loaded_, so neither a Single load nor an unload by build
 * index reaches it.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace fe {

SceneManager::SceneManager(World& world)
    : world_(world), persistent_(std::make_unique<Scene>(-1, "DontDestroyOnLoad")) {
    persistent_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

// Registering an index again replaces its name and builder; scenes already built from the old
// entry stay as they are.
void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    builders_[buildIndex] = {std::move(name), std::move(builder)};
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (auto& s : loaded_)
        if (s->BuildIndex() == buildIndex) return s.get();
    return nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->IsLoaded()) return false;
    active_ = scene;
    return true;
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Unload erases from loaded_, so the loop walks a separate list of pointers. Once all are
        // gone active_ is null, and Build then makes the new scene active.
        std::vector<Scene*> old;
        for (auto& s : loaded_)
            old.push_back(s.get());
        for (Scene* s : old)
            Unload(s);
    }
    return Build(buildIndex);
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    AsyncOperation operation;
    pending_.push_back({true, buildIndex, mode, operation, world_.FrameClock().frameCount});
    return operation;
}

AsyncOperation SceneManager::UnloadSceneAsync(int buildIndex) {
    AsyncOperation operation;
    pending_.push_back(
        {false, buildIndex, LoadSceneMode::Additive, operation, world_.FrameClock().frameCount});
    return operation;
}

void SceneManager::ProcessPending() {
    // Operations requested during a frame complete at the start of a later one, in request order.
    long frame = world_.FrameClock().frameCount;
    while (!pending_.empty() && pending_.front().requestedFrame < frame) {
        // The entry leaves the queue before it runs, because a builder or destroy callback may
        // queue more operations. Those carry the current frame number and so wait: a request made
        // in frame 10 runs in frame 11.
        Pending op = std::move(pending_.front());
        pending_.pop_front();
        if (op.load) {
            LoadScene(op.buildIndex, op.mode);
        } else if (Scene* scene = GetSceneByBuildIndex(op.buildIndex)) {
            Unload(scene);
        } else {
            Log::Error("unload of scene {} ignored: it is not loaded", op.buildIndex);
        }
        // Completed even when the load or unload found nothing to act on, so waiting code is not
        // left hanging.
        op.operation.Complete();
    }
}

Scene* SceneManager::Build(int buildIndex) {
    auto it = builders_.find(buildIndex);
    if (it == builders_.end()) {
        Log::Error("no scene registered under build index {}", buildIndex);
        return nullptr;
    }
    loaded_.push_back(std::make_unique<Scene>(buildIndex, it->second.first));
    Scene* scene = loaded_.back().get();
    scene->loaded_ = true;
    // An additive load leaves the current active scene alone; this applies only when there is
    // none.
    if (!active_) active_ = scene;
    {
        // Declared outside the buildingScene_ swap, so it closes after the previous scene is
        // restored. If this is the outermost batch, Awake calls run then, with the whole scene
        // built.
        World::BuildBatch batch(world_);
        Scene* previous = world_.buildingScene_;
        world_.buildingScene_ = scene;
        it->second.second(*scene);
        world_.buildingScene_ = previous;
    }
    return scene;
}

void SceneManager::Unload(Scene* scene) {
    // Destroyed at once, not queued, so no object still points at the scene when it is freed on
    // return. RootObjects returns its own list, which stays valid while objects are erased.
    for (GameObject* root : world_.RootObjects(scene))
        world_.DestroyNow(root);
    scene->loaded_ = false;
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& s) { return s.get() == scene; });
    std::unique_ptr<Scene> owned = std::move(*it);
    loaded_.erase(it);
    // The oldest remaining scene takes over as active.
    if (active_ == scene) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // A child would still be destroyed along with its parent, so it becomes a root first, keeping
    // its world placement.
    if (object->transform()->Parent()) object->transform()->SetParent(nullptr, true);
    object->SetSceneRecursive(persistent_.get());
}

} // namespace fe
