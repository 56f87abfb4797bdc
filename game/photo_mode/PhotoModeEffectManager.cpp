/*
 * Builds the row of effect buttons and keeps one particle system showing at a time. A pressed
 * button raises OnEffectSelectEvent, which this class also listens to, so the switch happens in
 * OnEffectSelect. The game flow's pull-up and photo-end events show the first effect and hide them
 * all.
 */
#include "game/photo_mode/PhotoModeEffectManager.h"

#include "game/core/GameFlowManager.h"
#include "game/core/Singleton.h"
#include "game/photo_mode/EffectItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace frostova {

fe::Ref<PhotoModeEffectManager> PhotoModeEffectManager::instance;

void PhotoModeEffectManager::Awake() {
    Singleton::Claim(instance, this, Singleton::Kind::LastWins);
}

void PhotoModeEffectManager::Start() {
    if (GameFlowManager* flow = GameFlowManager::instance) {
        flow->OnPullUpEvent.Subscribe(this, &PhotoModeEffectManager::OnPullUp);
        flow->OnPhotoModeEndEvent.Subscribe(this, &PhotoModeEffectManager::OnPhotoModeComplete);
    }
    fe::World& world = gameObject()->OwnerWorld();
    // The index given to a button is the effect's position in the list, the same number
    // OnEffectSelect compares with.
    for (std::size_t j = 0; j < effects.size(); ++j) {
        fe::GameObject* item = world.Instantiate(effectButtonPrefab, container.Get());
        auto* ui = item ? item->GetComponent<EffectItemUI>() : nullptr;
        if (!ui) continue;
        ui->Initialize(static_cast<int>(j), effects[j].thumbnail);
        _effectItemUis.push_back(ui);
    }
    OnEffectSelectEvent.Subscribe(this, &PhotoModeEffectManager::OnEffectSelect);
}

void PhotoModeEffectManager::OnDestroy() {
    if (GameFlowManager* flow = GameFlowManager::instance) {
        flow->OnPullUpEvent.Unsubscribe(this, &PhotoModeEffectManager::OnPullUp);
        flow->OnPhotoModeEndEvent.Unsubscribe(this, &PhotoModeEffectManager::OnPhotoModeComplete);
    }
    OnEffectSelectEvent.Unsubscribe(this, &PhotoModeEffectManager::OnEffectSelect);
}

// Goes through the whole list, so it needs no record of the previous choice. With three effects
// and index 1, effect 1 is shown and played while 0 and 2 are hidden and lose their frames. An
// index outside the list hides them all.
void PhotoModeEffectManager::OnEffectSelect(int index) {
    for (std::size_t j = 0; j < effects.size(); ++j) {
        const Effect& effect = effects[j];
        if (static_cast<int>(j) == index) {
            Show(effect, true);
            if (fe::ParticleSystem* system = effect.effectParticle) {
                system->main.prewarm = true; // full at once, as if it had been running a while
                system->Play();
            }
            continue;
        }
        Show(effect, false);
        if (j < _effectItemUis.size() && _effectItemUis[j]) _effectItemUis[j]->Unselect();
    }
}

// Does not set prewarm, unlike a pick, and leaves the button frames alone: button 0 got its frame
// in Initialize.
void PhotoModeEffectManager::OnPullUp() {
    if (effects.empty()) return;
    Show(effects[0], true);
    if (fe::ParticleSystem* system = effects[0].effectParticle) system->Play();
}

void PhotoModeEffectManager::OnPhotoModeComplete() {
    for (const Effect& effect : effects)
        Show(effect, false);
}

void PhotoModeEffectManager::Show(const Effect& effect, bool shown) {
    if (effect.effectParticle) effect.effectParticle->gameObject()->SetActive(shown);
}

} // namespace frostova
