#include "game/scoring/UIGameEnd.h"

#include "game/core/CommonStuff.h"
#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/services/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace frostova {

fe::Ref<UIGameEnd> UIGameEnd::instance;

void UIGameEnd::Start() {
    if (GameFlowManager* flow = GameFlowManager::instance)
        flow->OnPhotoModeEndEvent.Subscribe(this, &UIGameEnd::SetupGameEndScreen);
}

void UIGameEnd::OnDestroy() {
    if (GameFlowManager* flow = GameFlowManager::instance)
        flow->OnPhotoModeEndEvent.Unsubscribe(this, &UIGameEnd::SetupGameEndScreen);
}

void UIGameEnd::SetupGameEndScreen() {
    if (nextBtnTransform) nextBtnTransform->gameObject()->SetActive(true);
}

void UIGameEnd::SetScreenShotImage(std::shared_ptr<fe::Sprite> sprite) {
    screenShot_ = std::move(sprite);
}

void UIGameEnd::OnClickNext() {
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
    // One trip to the shop: a second tap during the fade would start a second scene switch.
    if (nextBtnTransform)
        if (auto* button = nextBtnTransform->gameObject()->GetComponent<fe::Button>())
            button->SetInteractable(false);
    if (GameManager::instance) GameManager::instance->OnGameComplete();
    CommonStuff* common = CommonStuff::instance;
    if (common) common->LoadScene(common->ShopScene, common->GameplayScene);
}

} // namespace frostova
