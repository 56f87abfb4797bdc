#include "game/decorating/BackgroundColorManager.h"

#include "game/core/Singleton.h"

namespace frostova {

fe::Ref<BackgroundColorManager> BackgroundColorManager::instance;

void BackgroundColorManager::Awake() {
    Singleton::Claim(instance, this, Singleton::Kind::LastWins);
}

} // namespace frostova
