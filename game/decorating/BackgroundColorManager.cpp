/*
 * Resets two shared materials to the first catalogue colour, builds a swatch for each colour, then
 * serves picks from those swatches. A pick starts a tween on each material, unframes the other
 * swatches and raises the select event with the index. Start must have filled bgItems before a
 * pick can unframe anything.
 */
#include "game/decorating/BackgroundColorManager.h"

#include "game/core/GameManager.h"
#include "game/core/Singleton.h"
#include "game/decorating/BackgroundColorItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/tween/RenderTweens.h"

namespace frostova {

fe::Ref<BackgroundColorManager> BackgroundColorManager::instance;

void BackgroundColorManager::Awake() {
    Singleton::Claim(instance, this, Singleton::Kind::LastWins);
}

void BackgroundColorManager::Start() {
    if (!GameManager::instance) return;
    const auto& colours = GameManager::GetMasterData().BackgroundColors;
    // The resets below read front(), which needs at least one colour.
    if (colours.empty()) return;
    // The materials outlive the scene: undo whatever the last level picked.
    if (groundMaterial) groundMaterial->SetColor(colours.front().groundColor);
    if (wallMaterial) wallMaterial->SetColor(colours.front().wallColor);
    fe::World& world = gameObject()->OwnerWorld();
    for (std::size_t i = 0; i < colours.size() && itemUIPrefab; ++i) {
        fe::GameObject* item = world.Instantiate(itemUIPrefab, container.Get());
        auto* ui = item ? item->GetComponent<BackgroundColorItemUI>() : nullptr;
        if (!ui) continue;
        ui->Initialize(static_cast<int>(i), "", colours[i].groundColor);
        bgItems.push_back(ui);
    }
}

void BackgroundColorManager::OnDestroy() {
    // The tweens stop at whatever shade they have reached; the next Start sets colour 0 again.
    groundTween_.Kill();
    wallTween_.Kill();
}

void BackgroundColorManager::ChangeEnvironmentColor(int index) {
    // An index outside the catalogue leaves both materials alone, but the frames and the event
    // below still follow it.
    if (GameManager::instance && index >= 0 &&
        index < static_cast<int>(GameManager::GetMasterData().BackgroundColors.size())) {
        const auto& colour = GameManager::GetMasterData().BackgroundColors[static_cast<std::size_t>(index)];
        Recolour(groundTween_, groundMaterial, colour.groundColor, this);
        Recolour(wallTween_, wallMaterial, colour.wallColor, this);
    }
    for (std::size_t i = 0; i < bgItems.size(); ++i)
        if (static_cast<int>(i) != index && bgItems[i]) bgItems[i]->Unselect();
    OnBGColorSelectEvent.Raise(index);
}

void BackgroundColorManager::Recolour(fe::Tween& running, const std::shared_ptr<fe::Material>& material,
                                      glm::vec4 colour, const fe::Object* owner) {
    running.Kill();
    if (material) running = fe::TweenMaterialColor(material, owner, colour, ColorDuration);
}

} // namespace frostova
