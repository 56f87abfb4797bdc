/*
 * Keeps an object's components, active state, scene and layer consistent across its transform
 * tree. Activity is not stored for the hierarchy but computed by walking up the parents, so a
 * change is detected by comparing the value before and after it. The world then activates or
 * deactivates the affected components.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace fe {

GameObject::GameObject(World& world, std::string name, std::unique_ptr<Transform> transform)
    : world_(world), name_(std::move(name)), transform_(transform.get()) {
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    world_.OnComponentAttached(raw);
}

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->Parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Must be read before the flag changes, since PropagateActivation compares against it.
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    PropagateActivation(was);
}

void GameObject::PropagateActivation(bool wasActiveInHierarchy) {
    bool now = ActiveInHierarchy();
    // Under an inactive parent both values are false, so toggling this object notifies nothing.
    if (now == wasActiveInHierarchy) return;
    // Parents first; children that are inactive themselves do not change.
    std::function<void(GameObject*)> visit = [&](GameObject* o) {
        // The starting object passes even when its own flag is now false, otherwise deactivation
        // would stop here.
        if (o != this && !o->activeSelf_) return;
        // Copy: OnEnable/OnDisable may add components.
        std::vector<Component*> components;
        for (auto& c : o->components_)
            components.push_back(c.get());
        for (Component* c : components) {
            if (now)
                world_.Activate(c);
            else
                world_.Deactivate(c);
        }
        // Copied so that callbacks which change the child list do not disturb the loop.
        std::vector<Transform*> children = o->transform_->Children();
        for (Transform* child : children)
            visit(child->gameObject());
    };
    visit(this);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (Transform* child : transform_->Children())
        child->gameObject()->SetSceneRecursive(scene);
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (Transform* child : transform_->Children())
        child->gameObject()->SetLayerRecursively(layer);
}

} // namespace fe
