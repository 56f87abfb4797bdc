/*
 * Sets up one filter button and answers its press. Unlike an effect button it calls its manager
 * directly and raises no event: OnFilterSelect changes the grade and takes the frame off the other
 * buttons, which leaves this one to light its own.
 */
#include "game/photo_mode/FilterItemUI.h"

#include "game/photo_mode/PhotoModeFilterManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace frostova {

void FilterItemUI::Initialize(int index, const std::string&, std::shared_ptr<fe::Sprite> thumbnail) {
    this->index = index;
    if (filterNameText) filterNameText->gameObject()->SetActive(false);
    if (this->thumbnail) {
        this->thumbnail->SetSprite(std::move(thumbnail));
        this->thumbnail->gameObject()->SetActive(true);
    }
    // Only the frame is lit: OnFilterSelect is not called, so the grade in force stays as it is.
    if (index == 0 && frame) frame->SetActive(true);
}

// The photo options answer in one order: pop, light tap, the choice, then the report.
void FilterItemUI::OnClick() {
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
    gameObject()->OwnerWorld().Service<fe::Haptics>().Play(fe::HapticKind::Light);
    if (PhotoModeFilterManager::instance) PhotoModeFilterManager::instance->OnFilterSelect(index);
    if (frame) frame->SetActive(true);
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->ButtonEvent(ButtonName::PHOTO_MODE_FILTER);
}

void FilterItemUI::Unselect() {
    if (frame) frame->SetActive(false);
}

} // namespace frostova
