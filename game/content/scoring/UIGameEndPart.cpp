#include "game/content/scoring/UIGameEndPart.h"

#include "game/content/ui/PastelButton.h"
#include "game/scoring/UIGameEnd.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

UIGameEndPart::Built UIGameEndPart::Build(fe::World& world, fe::RectTransform& canvas) {
    Built built;
    fe::RectTransform* root = fe::ui::Fill(world, "GameEnd", &canvas);
    built.screen = root->gameObject()->AddComponent<UIGameEnd>();
    built.nextButton = PastelButton::Build(
        world, "NextButton", root, "Next",
        {.anchor = Anchor::BottomCentre, .position = {0.0f, 320.0f}, .size = {520.0f, 180.0f}});
    built.nextButton->gameObject()->SetActive(false);

    built.screen->nextBtnTransform = built.nextButton->transform();
    built.nextButton->onClick.Subscribe(built.screen, &UIGameEnd::OnClickNext);
    return built;
}

} // namespace frostova
