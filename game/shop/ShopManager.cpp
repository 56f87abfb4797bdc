/*
 * Takes the shop scene from its opening to the start of a level. Start hides the order picture and
 * shrinks the start button to nothing; the order event brings both up; a tap on start hands the
 * picture to CommonStuff, whose callback loads the gameplay scene. Meanwhile FixedUpdate keeps the
 * sky turning.
 */
#include "game/shop/ShopManager.h"

#include "game/core/CommonStuff.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/scoring/CurrencyManager.h"
#include "game/services/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"

namespace frostova {

fe::Ref<ShopManager> ShopManager::instance;

namespace {

int Balance() {
    return CurrencyManager::instance ? CurrencyManager::instance->currencyAmount : 0;
}

} // namespace

void ShopManager::Start() {
    OnOrderPlacedEvent.Subscribe(this, &ShopManager::OnOrderPlace);
    // Scaled to zero rather than deactivated, so the order's tween can grow it from nothing.
    if (startButton) startButton->SetLocalScale(glm::vec3(0.0f));
    if (CommonStuff* common = CommonStuff::instance) {
        common->FadeOut();
        common->ToggleTopHolder(true, true);
    }
    if (AudioManager::instance) AudioManager::instance->PlayMusic();
    if (thumbnailHolder) thumbnailHolder->gameObject()->SetActive(false);
    if (moneyText) moneyText->SetText(Utility::FormatN0(Balance()));
}

void ShopManager::FixedUpdate() {
    // At 1.5 a second a full turn takes about 240 seconds.
    skyRotAmount += fe::Time::DeltaTime() * 1.5f;
    if (skyRotAmount >= 360.0f) skyRotAmount = 0.0f; // to 0, not to the remainder
    if (skyMat) skyMat->SetFloat("_Rotation", skyRotAmount);
}

void ShopManager::OnOrderPlace(ClientEntity*) {
    if (GameManager::instance) SetupOrderThumbnail(GameManager::GetCurrentLevelData().TargetThumbnail);
    if (!startButton) return;
    // The button waits 0.5 seconds, grows for 0.3 and only then starts to pulse, so two scale
    // tweens never pull at it together.
    fe::TweenScale(startButton.Get(), 1.0f, 0.3f)
        .SetEase(fe::Ease::OutBack)
        .SetDelay(0.5f)
        .OnComplete([this] { PulseStartButton(); });
}

// Swings between the scale it has now, 1 after the pop-in, and 1.05 until the tween is killed.
void ShopManager::PulseStartButton() {
    if (startButton) fe::TweenScale(startButton.Get(), 1.05f, 0.5f).SetLoops(-1, fe::LoopType::Yoyo);
}

void ShopManager::SetupOrderThumbnail(const std::string& _sprite) {
    if (!thumbnailHolder) return;
    thumbnailHolder->gameObject()->SetActive(true);
    thumbnailHolder->SetLocalScale(glm::vec3(0.0f));
    fe::TweenScale(thumbnailHolder.Get(), 1.0f, 0.3f).SetEase(fe::Ease::OutBack);
    if (thumbnailImg)
        thumbnailImg->SetSprite(gameObject()->OwnerWorld().Service<fe::SpriteLibrary>().Get(_sprite));
}

// Animates the text alone and leaves the balance as it is. It counts down from the current
// balance, so it has to be called before the amount is deducted: 500 less 120 runs from 500 to
// 380.
void ShopManager::ReduceMoneyText(int amount) {
    Utility* utility = Utility::instance;
    if (!utility || !moneyText) return;
    int balance = Balance();
    utility->CountDownText(moneyText, balance, balance - amount, 2.0f);
}

void ShopManager::OnClickStart() {
    CommonStuff* common = CommonStuff::instance;
    // Checked before the button is locked, so a tap that cannot start the trip leaves it usable.
    if (!common || !thumbnailHolder) return;
    // One trip per order: a second tap during the flight would start a second scene switch.
    if (startButton)
        if (auto* button = startButton->gameObject()->GetComponent<fe::Button>()) {
            if (!button->Interactable()) return;
            button->SetInteractable(false);
        }
    common->TogglePostProcessing(true);
    if (thumbnailArrow) thumbnailArrow->SetActive(false);
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
    common->FadeIn({}, 0.5f);
    // The callback looks the instance up again when it runs instead of keeping the pointer from
    // the tap.
    common->SetThumbnail(thumbnailHolder, [] {
        if (CommonStuff* c = CommonStuff::instance) c->LoadScene(c->GameplayScene, c->ShopScene);
    });
}

// The pulse loops without end and the pop-in's callback captures this, so both have to stop with
// the shop.
void ShopManager::OnDestroy() {
    if (startButton)
        if (auto* tweens = gameObject()->OwnerWorld().FindService<fe::TweenManager>())
            tweens->KillTarget(startButton.Get());
}

} // namespace frostova
