#include "game/shop/ProgressReset.h"

#include "game/core/CommonStuff.h"
#include "game/scoring/CurrencyManager.h"
#include "game/services/AudioManager.h"
#include "game/services/ReducedMotion.h"
#include "game/services/SettingsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <ctime>

namespace frostova {

std::string ProgressReset::AsideName(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char name[32];
    std::strftime(name, sizeof name, "reset-%Y%m%d-%H%M%S", &local);
    return name;
}

void ProgressReset::Start() {
    if (group) group->SetAlpha(0.0f);
    Show(false);
}

void ProgressReset::Ask() {
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
    const auto& folder = gameObject()->OwnerWorld().DataPath();
    if (message)
        message->SetText("Start over from the first level? Cash, photos and upgrades go too. " +
                         (folder.empty() ? std::string("Nothing is kept in this run.")
                                         : "The old files are kept in " + folder.string() + "."));
    Show(true);
}

void ProgressReset::OnCancel() {
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
    Show(false);
}

void ProgressReset::OnConfirm() {
    fe::World& world = gameObject()->OwnerWorld();
    auto& prefs = world.Service<fe::Prefs>();
    // The settings are the player's, not progress: they survive the reset.
    const char* kept[] = {SettingsManager::sfxKey, SettingsManager::hapticKey, ReducedMotion::key};
    std::vector<std::pair<const char*, int>> settings;
    for (const char* key : kept)
        if (prefs.HasKey(key)) settings.emplace_back(key, prefs.GetInt(key));
    prefs.Flush();
    if (!world.DataPath().empty()) {
        std::string error;
        auto aside = fe::DataFolder::MoveAside(world.DataPath(), AsideName(std::time(nullptr)), error);
        if (aside)
            fe::Log::Info("progress reset: the old files are in {}", aside->string());
        else
            fe::Log::Error("progress reset: {}", error);
    }
    prefs.DeleteAll();
    for (auto [key, value] : settings)
        prefs.SetInt(key, value);
    prefs.Flush();
    Show(false);
    // The common scene stays; what it holds of progress starts over, and the shop is built afresh.
    if (CurrencyManager::instance) CurrencyManager::instance->currencyAmount = 0;
    fe::Scene* active = world.Scenes().ActiveScene();
    int current = active ? active->BuildIndex() : -1;
    if (CommonStuff::instance)
        CommonStuff::instance->LoadScene(shopScene, current == commonScene ? -1 : current);
}

void ProgressReset::Show(bool shown) {
    asking_ = shown;
    if (!group) return;
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
    fe::TweenAlpha(group.Get(), shown ? 1.0f : 0.0f, 0.2f);
}

} // namespace frostova
