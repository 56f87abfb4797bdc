/*
 * Sets up one effect button and answers its press. OnClick raises the manager's select event with
 * this button's index; the manager's own listener swaps the particle systems and calls Unselect on
 * the other buttons.
 */
#include "game/photo_mode/EffectItemUI.h"

#include "game/photo_mode/PhotoModeEffectManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Image.h"

namespace frostova {

void EffectItemUI::Initialize(int index, std::shared_ptr<fe::Sprite> thumbnail) {
    this->index = index;
    // The parameter hides the field of the same name, hence this->.
    if (this->thumbnail) {
        this->thumbnail->SetSprite(std::move(thumbnail));
        this->thumbnail->gameObject()->SetActive(true);
    }
    if (index == 0 && frame) frame->SetActive(true);
}

// The photo options answer in one order: pop, light tap, the choice, then the report.
void EffectItemUI::OnClick() {
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
    gameObject()->OwnerWorld().Service<fe::Haptics>().Play(fe::HapticKind::Light);
    if (PhotoModeEffectManager::instance) PhotoModeEffectManager::instance->OnEffectSelectEvent.Raise(index);
    // The manager takes the frame off the other buttons only, so the pressed one has to light its
    // own.
    if (frame) frame->SetActive(true);
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->ButtonEvent(ButtonName::PHOTO_MODE_EFFECT);
}

void EffectItemUI::Unselect() {
    if (frame) frame->SetActive(false);
}

} // namespace frostova
