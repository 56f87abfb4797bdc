/*
 * Passes a component's enabling, routines and delayed calls on to the world that does the work.
 * Routines go through the owning object's world, delayed calls through the current one.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace fe {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World& world = gameObject_->OwnerWorld();
    if (enabled) {
        world.Activate(this);
    } else if (enableNotified_) {
        // Only a component whose OnEnable has run gets OnDisable. The flag is cleared first, so
        // code in OnDisable that re-enters here can't trigger a second call for the same enabling.
        enableNotified_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->ActiveInHierarchy()) {
        Log::Error("routine not started: object '{}' is inactive", gameObject_ ? gameObject_->Name() : "?");
        return {};
    }
    return gameObject_->OwnerWorld().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle && gameObject_) gameObject_->OwnerWorld().Routines().Stop(handle);
    // Cleared in either case, so the caller isn't left with a handle to a stopped routine.
    handle = {};
}

void Component::StopAllRoutines() {
    if (gameObject_) gameObject_->OwnerWorld().Routines().StopAll(this);
}

void Component::CancelInvoke() {
    DelayedCallsOfWorld().CancelAll(this);
}

DelayedCalls& Component::DelayedCallsOfWorld() {
    return World::Current().Delayed();
}

} // namespace fe
