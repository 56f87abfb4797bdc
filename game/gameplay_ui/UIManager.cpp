#include "game/gameplay_ui/UIManager.h"

#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/services/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace frostova {

fe::Ref<UIManager> UIManager::instance;

void UIManager::Start() {
    // The main menu stands shown from the first frame; the order goes up when its fade-in would end.
    Invoke(&UIManager::ShowTargetReference, 0.55f);
}

void UIManager::ShowTargetReference() {
    if (GameFlowManager::instance && GameManager::instance)
        GameFlowManager::instance->SetTargetReference(GameManager::GetCurrentLevelData().TargetThumbnail);
}

void UIManager::OnClickStart() {
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
    if (GameManager::instance) GameManager::instance->OnGameStart();
    if (startButtonRect && startButtonRect->Parent())
        startButtonRect->Parent()->gameObject()->SetActive(false);
    GameFlowManager* flow = GameFlowManager::instance;
    if (!flow) return;
    flow->OnGameStartEvent.Raise();
    flow->OnStickerSelectEvent.Raise();
}

} // namespace frostova
