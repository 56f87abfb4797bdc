#pragma once
// A behaviour attached to a game object. The world calls the lifecycle methods: Awake when the object
// is created active (or first activated), OnEnable/OnDisable with activation, Start once before the first
// Update, then Update / FixedUpdate / LateUpdate every frame, and OnDestroy when it is destroyed.
// Routines and delayed calls started on a component end with it.

#include "engine/core/DelayedCalls.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstddef>

namespace fe {

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy: the state in which it receives updates.
    bool IsActiveAndEnabled() const;

    // --- routines
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // --- delayed calls by method; dropped when this component dies
    template <class T>
    void Invoke(void (T::*method)(), float seconds) {
        T* self = static_cast<T*>(this);
        DelayedCallsOfWorld().Schedule(
            this, DelayedCalls::KeyOf(method), [self, method] { (self->*method)(); }, seconds);
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        DelayedCallsOfWorld().Cancel(this, DelayedCalls::KeyOf(method));
    }
    void CancelInvoke();
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return DelayedCallsOfWorld().IsPending(this, DelayedCalls::KeyOf(method));
    }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;

    static DelayedCalls& DelayedCallsOfWorld();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false; // OnEnable ran and no OnDisable since
    bool destroyQueued_ = false;
    std::size_t slot_ = 0; // position in the world's update list
};

} // namespace fe
