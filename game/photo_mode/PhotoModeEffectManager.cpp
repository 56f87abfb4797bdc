#include "game/photo_mode/PhotoModeEffectManager.h"

#include "game/core/Singleton.h"

namespace frostova {

fe::Ref<PhotoModeEffectManager> PhotoModeEffectManager::instance;

void PhotoModeEffectManager::Awake() {
    Singleton::Claim(instance, this, Singleton::Kind::LastWins);
}

} // namespace frostova
