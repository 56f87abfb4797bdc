#pragma once
// The three ways a manager takes its static `instance` when it is created. Each manager keeps its own
// static field (`instance`, or `Instance`) and claims it in Awake:
//
//   void GameManager::Awake() {
//       if (!Singleton::Claim(instance, this, Singleton::Kind::FirstWinsCopyDestroyed)) return;

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace frostova::Singleton {

enum class Kind {
    FirstWinsCopyDestroyed, // a later copy destroys its own object (the run-wide managers)
    FirstWinsCopyStays,     // a later copy lives on, unregistered
    LastWins,               // one per loaded scene: the newest takes over
};

// Whether `self` is now the instance. A copy that loses under the first kind has its object destroyed
// at the end of the frame.
template <class T>
bool Claim(fe::Ref<T>& instance, T* self, Kind kind) {
    if (kind == Kind::LastWins || !instance || instance.Get() == self) {
        instance = self;
        return true;
    }
    if (kind == Kind::FirstWinsCopyDestroyed) self->gameObject()->OwnerWorld().Destroy(self->gameObject());
    return false;
}

} // namespace frostova::Singleton
