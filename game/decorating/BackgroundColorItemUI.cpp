/*
 * Fills in one colour swatch and answers its click by passing the stored index to
 * BackgroundColorManager, which in turn calls Unselect on the other swatches.
 */
#include "game/decorating/BackgroundColorItemUI.h"

#include "game/decorating/BackgroundColorManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace frostova {

void BackgroundColorItemUI::Initialize(int _index, const std::string& title, glm::vec4 _color) {
    index = _index;
    if (filterNameText) filterNameText->SetText(title);
    if (thumbnail) thumbnail->SetColor(_color);
    // Marks colour 0 as selected without going through the manager, so no recolouring starts and
    // no select event is raised.
    if (index == 0 && frame) frame->SetActive(true);
}

// The photo options answer in one order: pop, light tap, the choice, the frame, then the report.
void BackgroundColorItemUI::OnClick() {
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
    gameObject()->OwnerWorld().Service<fe::Haptics>().Play(fe::HapticKind::Light);
    // The manager unframes the other swatches but never frames the picked one, so the next step
    // does that here.
    if (BackgroundColorManager::instance) BackgroundColorManager::instance->ChangeEnvironmentColor(index);
    if (frame) frame->SetActive(true);
    if (AnalyticsManager::Instance)
        AnalyticsManager::Instance->ButtonEvent(ButtonName::PHOTO_MODE_BACKGROUND);
}

void BackgroundColorItemUI::Unselect() {
    if (frame) frame->SetActive(false);
}

} // namespace frostova
