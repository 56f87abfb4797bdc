#include "game/core/LevelManager.h"

#include "game/core/CommonStuff.h"
#include "game/core/GameManager.h"

#include "engine/tween/UiTweens.h"

namespace frostova {

fe::Ref<LevelManager> LevelManager::instance;

void LevelManager::Awake() {
    if (!instance) instance = this; // a second copy stays, unregistered
}

void LevelManager::Start() {
    // Music starts here once the audio manager exists.
    if (GameManager::instance) {
        appliedMaterial_ = GameManager::GetCurrentLevelData().BackgroundMaterial;
        if (environmentMeshRenderer) environmentMeshRenderer(appliedMaterial_);
    }
    // Opens the screen straight on the common fade panel.
    CommonStuff* common = CommonStuff::instance;
    if (common && common->fadeCanvasGroup) fe::TweenAlpha(common->fadeCanvasGroup.Get(), 0.0f, 0.5f);
}

} // namespace frostova
