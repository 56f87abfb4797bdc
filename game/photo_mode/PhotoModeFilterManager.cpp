/*
 * Keeps the shared post-processing settings in step with the filter row. Start writes the default
 * grade and builds the buttons, a press arrives through OnFilterSelect, and the photo-end event
 * switches the lookup off. OnDestroy writes the default again, which also undoes that switch-off.
 */
#include "game/photo_mode/PhotoModeFilterManager.h"

#include "game/core/GameFlowManager.h"
#include "game/core/Singleton.h"
#include "game/photo_mode/FilterItemUI.h"
#include "game/rendering/PostProcessFeature.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace frostova {

fe::Ref<PhotoModeFilterManager> PhotoModeFilterManager::instance;

void PhotoModeFilterManager::Awake() {
    Singleton::Claim(instance, this, Singleton::Kind::LastWins);
}

void PhotoModeFilterManager::Start() {
    if (GameFlowManager* flow = GameFlowManager::instance)
        flow->OnPhotoModeEndEvent.Subscribe(this, &PhotoModeFilterManager::OnPhotoModeComplete);
    WriteDefaultLut();
    fe::World& world = gameObject()->OwnerWorld();
    for (std::size_t j = 0; j < luts.size(); ++j) {
        fe::GameObject* item = world.Instantiate(itemUIPrefab, container.Get());
        auto* ui = item ? item->GetComponent<FilterItemUI>() : nullptr;
        if (!ui) continue;
        ui->Initialize(static_cast<int>(j), "", luts[j].thumbnail);
        _filterItemUis.push_back(ui);
    }
}

// The feature is shared by all scenes: leave it with the default grade for the next level.
void PhotoModeFilterManager::OnDestroy() {
    if (GameFlowManager* flow = GameFlowManager::instance)
        flow->OnPhotoModeEndEvent.Unsubscribe(this, &PhotoModeFilterManager::OnPhotoModeComplete);
    WriteDefaultLut();
}

// Entry 0 turns the lookup off and a higher entry writes its own table. An index past the end,
// such as 4 with four filters, leaves the grade alone. The frames of the buttons other than the
// chosen one are cleared in each case.
void PhotoModeFilterManager::OnFilterSelect(int index) {
    if (index > 0 && index < static_cast<int>(luts.size())) luts[static_cast<std::size_t>(index)].Set();
    if (index == 0) TurnLutOff();
    for (std::size_t i = 0; i < _filterItemUis.size(); ++i)
        if (static_cast<int>(i) != index && _filterItemUis[i]) _filterItemUis[i]->Unselect();
}

void PhotoModeFilterManager::SavePhoto() {
    if (!screenCapture) return;
    auto namer = std::make_shared<fe::CaptureFileNamer>(screenCapture->CreateFileNamer());
    fe::Ref<fe::ScreenCapture> capture = screenCapture;
    auto format = this->format;
    // The callback holds its own copies of the capture, the namer and the format, and not this
    // manager, so it does not depend on the manager still being there when the texture arrives.
    screenCapture->CaptureScreenAsTexture([capture, namer, format](std::shared_ptr<fe::Texture> texture) {
        if (capture && texture) capture->SaveTextureAsImage(*texture, *namer, format);
    });
}

void PhotoModeFilterManager::OnPhotoModeComplete() {
    TurnLutOff();
}

// No rebuild here: the pass reads the settings as it draws.
void PhotoModeFilterManager::WriteDefaultLut() {
    if (!PostProcessFeature) return;
    PostProcessFeature->settings.LUT = true;
    PostProcessFeature->settings.LutAmount = DefaultLutAmount;
    PostProcessFeature->settings.SourceLut = defaultLUT;
}

// Clears only the switch; the table and amount stay in the settings until LUT::Set or
// WriteDefaultLut overwrites them and switches the lookup on again.
void PhotoModeFilterManager::TurnLutOff() {
    if (!PostProcessFeature) return;
    PostProcessFeature->settings.LUT = false;
    PostProcessFeature->Create();
}

} // namespace frostova
