#include "game/content/gameplay_ui/UIManagerPart.h"

#include "game/content/ui/PastelButton.h"
#include "game/gameplay_ui/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

UIManagerPart::Built UIManagerPart::Build(fe::World& world, fe::RectTransform& canvas) {
    Built built;
    fe::RectTransform* hud = fe::ui::Fill(world, "HUD", &canvas);
    built.manager = hud->gameObject()->AddComponent<UIManager>();
    fe::RectTransform* startHolder = fe::ui::Fill(world, "StartButtonHolder", hud);
    built.startButton = PastelButton::Build(
        world, "StartButton", startHolder, "Start",
        {.anchor = Anchor::BottomCentre, .position = {0.0f, 320.0f}, .size = {520.0f, 180.0f}});

    built.manager->startButtonRect = static_cast<fe::RectTransform*>(built.startButton->transform());
    built.startButton->onClick.Subscribe(built.manager, &UIManager::OnClickStart);
    return built;
}

} // namespace frostova
