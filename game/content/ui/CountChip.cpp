/*
 * Fills an existing chip with two children, an icon and a number label, both measured from the
 * chip's left edge, and hands them back so the caller can update them later.
 */
#include "game/content/ui/CountChip.h"

#include "game/content/models/Palette.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

CountChip::Built CountChip::Fill(fe::World& world, fe::RectTransform& chip, const Style& style) {
    constexpr float kInset = 18.0f;
    constexpr float kLift = 4.0f;
    Built built;
    built.icon = fe::ui::Rect(world, style.iconName, &chip,
                              {.anchor = Anchor::CentreLeft,
                               .pivot = Anchor::CentreLeft,
                               .position = {kInset, kLift},
                               .size = glm::vec2(style.iconSize)});
    // The icon takes no raycasts, so a press on it is left to whatever lies beneath.
    fe::ui::Image(built.icon, {.sprite = style.iconSprite, .raycastTarget = false});
    // The number starts where the icon ends plus the gap: with the default style, 18 + 96 + 14 =
    // 128 from the left edge. Sharing kLift keeps it level with the icon.
    fe::RectTransform* count = fe::ui::Rect(world, style.countName, &chip,
                                            {.anchor = Anchor::CentreLeft,
                                             .pivot = Anchor::CentreLeft,
                                             .position = {kInset + style.iconSize + style.gap, kLift},
                                             .size = style.countSize});
    built.count = fe::ui::Label(count, "0",
                                {.fontSize = style.fontSize,
                                 .color = Palette::Ink,
                                 .align = fe::Text::HorizontalAlign::Left,
                                 .wrap = false});
    return built;
}

} // namespace frostova
