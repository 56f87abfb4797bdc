#include "game/core/LevelManager.h"

#include "game/core/CommonStuff.h"
#include "game/core/GameManager.h"
#include "game/core/Singleton.h"
#include "game/services/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/UiTweens.h"

namespace frostova {

fe::Ref<LevelManager> LevelManager::instance;

void LevelManager::Awake() {
    Singleton::Claim(instance, this, Singleton::Kind::FirstWinsCopyStays);
}

void LevelManager::Start() {
    if (AudioManager::instance) AudioManager::instance->PlayMusic();
    if (GameManager::instance) ApplyEnvironment(GameManager::GetCurrentLevelData().BackgroundMaterial);
    // Opens the screen straight on the common fade panel.
    CommonStuff* common = CommonStuff::instance;
    if (common && common->fadeCanvasGroup) fe::TweenAlpha(common->fadeCanvasGroup.Get(), 0.0f, 0.5f);
}

void LevelManager::ApplyEnvironment(const std::string& material) {
    appliedMaterial_ = material;
    if (!environmentMeshRenderer) return;
    // The master data's names are checked at load; a miss means the library was never filled.
    auto shared = gameObject()->OwnerWorld().Service<fe::MaterialLibrary>().Find(material);
    if (!shared) {
        fe::Log::Error("environment material '{}' is not registered", material);
        return;
    }
    environmentMeshRenderer->SetSharedMaterial(std::move(shared));
}

} // namespace frostova
