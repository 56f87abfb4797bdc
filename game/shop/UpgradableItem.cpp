/*
 * Switches a shop object between hidden, preview and bought. Initialize sets the state from the
 * saved purchases, the menu's visibility event then shows or hides the object while it is locked,
 * and Unlock makes it permanent with a pop and particles. isUnlocked decides whether the event
 * still has an effect.
 */
#include "game/shop/UpgradableItem.h"

#include "game/shop/ShopUpgradeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace frostova {

void UpgradableItem::Start() {
    ShopUpgradeManager::OnUpgradeMenuVisible.Subscribe(this, &UpgradableItem::OnUpgradeMenuToggle);
}

void UpgradableItem::OnDestroy() {
    ShopUpgradeManager::OnUpgradeMenuVisible.Unsubscribe(this, &UpgradableItem::OnUpgradeMenuToggle);
    if (meshRenderer)
        if (auto* tweens = gameObject()->OwnerWorld().FindService<fe::TweenManager>())
            tweens->KillTarget(meshRenderer->transform());
}

void UpgradableItem::Show(bool shown) {
    if (meshRenderer) meshRenderer->gameObject()->SetActive(shown);
}

void UpgradableItem::Initialize(int _index, bool isPurchased) {
    index = _index;
    isUnlocked = isPurchased;
    Show(isPurchased);
    if (meshRenderer) meshRenderer->SetSharedMaterial(isPurchased ? originalMaterial : dummyMaterial);
}

void UpgradableItem::OnUpgradeMenuToggle(bool state) {
    // A bought item ignores the event, otherwise closing the menu would hide it.
    if (!isUnlocked) Show(state);
}

void UpgradableItem::Unlock() {
    isUnlocked = true;
    if (meshRenderer) {
        meshRenderer->SetSharedMaterial(originalMaterial);
        Show(true);
        fe::Transform* t = meshRenderer->transform();
        // A pop still running from an earlier unlock would be remembered as the size.
        gameObject()->OwnerWorld().Service<fe::TweenManager>().KillTarget(t, true);
        // Read before the shrink below, as this is the size the pop returns to. The 0.5 is an
        // absolute scale, so an item of scale 2 goes from 0.5 back to 2.
        glm::vec3 scale = t->LocalScale();
        t->SetLocalScale(glm::vec3(0.5f));
        fe::TweenScale(t, scale, 0.3f).SetEase(fe::Ease::OutBack);
    }
    if (unlockParticle) unlockParticle->Play();
}

} // namespace frostova
