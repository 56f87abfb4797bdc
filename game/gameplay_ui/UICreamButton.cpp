#include "game/gameplay_ui/UICreamButton.h"

#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/decorating/CakeEntity.h"
#include "game/gameplay_ui/UIManager.h"
#include "game/services/AudioManager.h"

#include "engine/core/World.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace frostova {

const std::function<void(float)>& UICreamButton::PourProgress() {
    // One shared function serves all the buttons; it looks up UIManager::instance on each call, so
    // it holds no pointer that could go stale.
    static const std::function<void(float)> progress = [](float value) {
        if (UIManager::instance) UIManager::instance->UpdatePourSlider(value);
    };
    return progress;
}

void UICreamButton::Start() {
    if (fillHolder) fillHolder->gameObject()->SetActive(false);
    if (fillImg) fillImg->SetFillAmount(0.0f);
}

void UICreamButton::Initialize(int _index) {
    index = _index;
    if (holder) holder->transform()->SetLocalScale(glm::vec3(0.0f));
    ToggleVisual(true);
    if (GameManager::instance && GameManager::GetCurrentLevelData().CreamOptions.size() > 3)
        shouldDisableAfterSelect = true;
}

void UICreamButton::ToggleVisual(bool state) {
    // Reached for a used button when the options are shown for the next layer, because
    // UIManager::OnCreamSelect skips the pressed one when hiding the rest.
    if (shouldDisableAfterSelect && isSelected) {
        gameObject()->SetActive(false);
        return;
    }
    if (!holder) return;
    fe::Transform* body = holder->transform();
    // Staggers neighbours by 0.1 s: index 2 starts after 0.2 s and is done at 0.4 s.
    float delay = static_cast<float>(index) * 0.1f;
    if (state) {
        holder->SetActive(true);
        body->SetLocalScale(glm::vec3(0.0f));
        fe::TweenScale(body, 1.0f, 0.2f).SetEase(fe::Ease::OutBack).SetDelay(delay);
        RestartGlow();
        return;
    }
    body->SetLocalScale(glm::vec3(1.0f));
    fe::Ref<fe::GameObject> shown = holder;
    fe::TweenScale(body, 0.0f, 0.2f).SetEase(fe::Ease::InBack).SetDelay(delay).OnComplete([shown] {
        if (shown) shown->SetActive(false);
    });
}

void UICreamButton::RestartGlow() {
    // One pulse per button: a second one started over a running one would fight it for the alpha.
    if (!glowImg) return;
    gameObject()->OwnerWorld().Service<fe::TweenManager>().KillTarget(glowImg.Get());
    glm::vec4 colour = glowImg->Color();
    // Negative means not recorded yet. Later restarts return to this alpha; starting from wherever
    // the killed pulse stood, say 0.8, would narrow the swing to 0.8 to 0.7.
    if (glowRestAlpha_ < 0.0f) glowRestAlpha_ = colour.a;
    glowImg->SetColor({colour.r, colour.g, colour.b, glowRestAlpha_});
    fe::TweenAlpha(glowImg.Get(), 0.7f, 0.5f).SetLoops(-1, fe::LoopType::Yoyo);
}

void UICreamButton::OnPointerDown(const fe::PointerEventData& /*event*/) {
    // A button of a level that is over, still on screen while the next level's scene loads: that
    // level may offer fewer creams, so this one is no choice of it.
    if (GameManager::instance &&
        static_cast<std::size_t>(index) >= GameManager::GetCurrentLevelData().CreamOptions.size())
        return;
    isSelected = true;
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
    GameFlowManager* flow = GameFlowManager::instance;
    if (flow) flow->OnCreamSelect.Raise(static_cast<int>(CreamType));
    if (UIManager::instance) UIManager::instance->OnCreamSelect(index);
    if (flow && flow->CakeEntity) flow->CakeEntity->PourCreamStart(PourProgress());
    gameObject()->OwnerWorld().Service<fe::Haptics>().Play(fe::HapticKind::Light);
}

void UICreamButton::OnPointerUp(const fe::PointerEventData& /*event*/) {}

void UICreamButton::OnDestroy() {
    if (glowImg) gameObject()->OwnerWorld().Service<fe::TweenManager>().KillTarget(glowImg.Get());
}

} // namespace frostova
