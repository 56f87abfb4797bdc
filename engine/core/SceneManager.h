#pragma once
// Scenes built by registered builder functions, loaded and unloaded additively. Asynchronous operations
// complete at the start of a later frame; unloading destroys every object of the scene except those
// marked to survive unloads.

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fe {

class GameObject;
class World;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(World& world);
    ~SceneManager();

    void Register(int buildIndex, std::string name, Builder builder);
    bool IsRegistered(int buildIndex) const { return builders_.count(buildIndex) > 0; }

    // Builds the scene at once (the app's first scene).
    Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive);
    AsyncOperation UnloadSceneAsync(int buildIndex);

    // Loaded scenes, not counting the holder of objects that survive unloads.
    int SceneCount() const { return static_cast<int>(loaded_.size()); }
    Scene* GetSceneAt(int index) const { return loaded_.at(index).get(); }
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* ActiveScene() const { return active_; }
    bool SetActiveScene(Scene* scene);

    // Moves a root object into the scene that is never unloaded.
    void DontDestroyOnLoad(GameObject* object);
    Scene* PersistentScene() const { return persistent_.get(); }

    // Runs queued operations; the world calls it at the start of each frame.
    void ProcessPending();
    bool HasPending() const { return !pending_.empty(); }

private:
    struct Pending {
        bool load;
        int buildIndex;
        LoadSceneMode mode;
        AsyncOperation operation;
        long requestedFrame;
    };

    Scene* Build(int buildIndex);
    void Unload(Scene* scene);

    World& world_;
    std::map<int, std::pair<std::string, Builder>> builders_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::deque<Pending> pending_;
};

} // namespace fe
