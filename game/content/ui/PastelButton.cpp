/*
 * Assembles the button on one object, which carries the sliced image, the Button and the
 * UIAnimation, with the label as a child filling it.
 */
#include "game/content/ui/PastelButton.h"

#include "game/content/models/Palette.h"
#include "game/core/UIAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace frostova {

fe::Button* PastelButton::Build(fe::World& world, const std::string& name, fe::Transform* parent,
                                const std::string& label, const fe::ui::Placement& placement) {
    fe::RectTransform* rect = fe::ui::Rect(world, name, parent, placement);
    fe::ui::Image(rect, {.sprite = "button", .type = fe::Image::Type::Sliced});
    auto* button = rect->gameObject()->AddComponent<fe::Button>();
    rect->gameObject()->AddComponent<UIAnimation>();
    // The font is 0.42 of the height given in the placement, so a height of 100 gives 42. It is
    // read from the placement, not from the finished rect.
    fe::ui::Label(fe::ui::Fill(world, "Label", rect), label, {.fontSize = placement.size.y * 0.42f})
        ->SetEffect(fe::Text::Effect::Shadow, Palette::ButtonLabelShadow, 4.0f);
    return button;
}

} // namespace frostova
