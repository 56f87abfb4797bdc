#include "game/shop/ShopManager.h"

#include "game/core/CommonStuff.h"
#include "game/services/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace frostova {

fe::Ref<ShopManager> ShopManager::instance;

void ShopManager::Start() {
    if (AudioManager::instance) AudioManager::instance->PlayMusic();
    CommonStuff* common = CommonStuff::instance;
    if (!common) return;
    common->FadeOut();
    common->ToggleTopHolder(true, true);
}

void ShopManager::OnClickStart() {
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
    CommonStuff* common = CommonStuff::instance;
    if (!common || !thumbnailHolder) return;
    // One trip per order: a second tap during the flight would start a second scene switch.
    if (startButton)
        if (auto* button = startButton->gameObject()->GetComponent<fe::Button>())
            button->SetInteractable(false);
    common->TogglePostProcessing(true);
    common->FadeIn({}, 0.5f);
    common->SetThumbnail(thumbnailHolder, [] {
        if (CommonStuff* c = CommonStuff::instance) c->LoadScene(c->GameplayScene, c->ShopScene);
    });
}

} // namespace frostova
