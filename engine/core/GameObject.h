#pragma once
// An object in a scene: a name, a layer, an active flag, a transform and a list of components.
// Game objects are owned by the world; create them with World::CreateObject or Instantiate and end them
// with Destroy (deferred to the end of the frame).

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace fe {

class Scene;
class World;

class GameObject final : public Object {
public:
    GameObject(World& world, std::string name, std::unique_ptr<Transform> transform);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform* transform() const { return transform_; }
    World& OwnerWorld() const { return world_; }
    Scene* OwnerScene() const { return scene_; }

    // Rendering layer, 0..31; cameras and passes select objects by layer mask.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* found = dynamic_cast<T*>(c.get()); found && !c->destroyQueued_) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) found.push_back(t);
        return found;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* here = GetComponent<T>()) return here;
        for (Transform* child : transform_->Children())
            if (auto* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = transform_; t; t = t->Parent())
            if (auto* found = t->gameObject()->GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    bool IsDestroyQueued() const { return destroyQueued_; }

private:
    friend class World;
    friend class Transform;
    friend class SceneManager;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        auto here = GetComponents<T>();
        found.insert(found.end(), here.begin(), here.end());
        for (Transform* child : transform_->Children())
            child->gameObject()->CollectInChildren(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void SetSceneRecursive(Scene* scene);
    // Sends OnEnable/OnDisable (and first Awake) after the hierarchy activity may have changed.
    void PropagateActivation(bool wasActiveInHierarchy);

    World& world_;
    std::string name_;
    Transform* transform_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
};

} // namespace fe
