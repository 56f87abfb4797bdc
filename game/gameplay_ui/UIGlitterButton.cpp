/*
 * Pops a glitter button in and reports its click. UIManager calls Initialize once after creating
 * it, passing the position that sets its delay: index 3 waits 0.3 s. A click first lets UIManager
 * close the panel, then raises the glitter type on the flow manager.
 */
#include "game/gameplay_ui/UIGlitterButton.h"

#include "game/core/GameFlowManager.h"
#include "game/gameplay_ui/UIManager.h"
#include "game/services/AudioManager.h"

#include "engine/core/World.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace frostova {

void UIGlitterButton::Initialize(int _index) {
    index = _index;
    if (holder) {
        fe::Transform* body = holder->transform();
        body->SetLocalScale(glm::vec3(0.0f));
        fe::TweenScale(body, 1.0f, 0.3f)
            .SetEase(fe::Ease::OutBack)
            .SetDelay(static_cast<float>(index) * 0.1f);
    }
    if (glowImg) fe::TweenAlpha(glowImg.Get(), 0.7f, 0.5f).SetLoops(-1, fe::LoopType::Yoyo);
}

void UIGlitterButton::OnClick() {
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
    if (UIManager::instance) UIManager::instance->OnGlitterSelect(index);
    if (GameFlowManager* flow = GameFlowManager::instance)
        flow->OnGlitterSelectEvent.Raise(static_cast<int>(GlitterType));
    gameObject()->OwnerWorld().Service<fe::Haptics>().Play(fe::HapticKind::Light);
}

void UIGlitterButton::OnDestroy() {
    // The glow started in Initialize loops forever, so it must be killed before the image goes.
    if (glowImg) gameObject()->OwnerWorld().Service<fe::TweenManager>().KillTarget(glowImg.Get());
}

} // namespace frostova
