/*
 * Shrinks every ring to half size at start and, on a level with a dress, grows all but the first
 * after the pull-up. Without a dress the object switches itself off and does not subscribe.
 */
#include "game/decorating/DressSystemDefault.h"

#include "game/core/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace frostova {

void DressSystemDefault::Start() {
    for (auto& ring : dressRings)
        if (ring) ring->SetLocalScale(glm::vec3(0.5f));
    if (!GameManager::instance || !GameManager::GetCurrentLevelData().hasDress) {
        gameObject()->SetActive(false);
        return;
    }
    pullUp_.Add(this, &DressSystemDefault::ShowDress);
}

void DressSystemDefault::OnDestroy() {
    pullUp_.Remove();
}

void DressSystemDefault::ShowDress() {
    StartRoutine(_ShowDress());
}

fe::Routine DressSystemDefault::_ShowDress() {
    co_await fe::Wait(0.6f);
    for (std::size_t i = 1; i < dressRings.size(); ++i) {
        fe::Transform* ring = dressRings[i].Get();
        if (!ring) continue;
        auto f = static_cast<float>(i);
        ring->gameObject()->SetActive(true);
        // The growths overlap, as each lasts 2 s: ring 1 grows to 0.98 after 0.5 s, ring 3 to 1.00
        // after 1.5 s.
        fe::TweenScale(ring, 0.97f + 0.01f * f, 2.0f).SetDelay(0.5f * f).SetEase(fe::Ease::OutQuad);
    }
}

} // namespace frostova
