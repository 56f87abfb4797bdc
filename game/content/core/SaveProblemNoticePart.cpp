/*
 * Assembles a banner from a sliced panel, a CanvasGroup and an inset text child, with the
 * SaveProblemNotice component on the banner object itself. The component receives the group and
 * the label, which starts out empty because no wording is set here.
 */
#include "game/content/core/SaveProblemNoticePart.h"

#include "game/content/models/Palette.h"
#include "game/core/SaveProblemNotice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

SaveProblemNotice* SaveProblemNoticePart::Build(fe::World& world, fe::RectTransform& canvas) {
    // The top edge lies 250 units below the canvas top, which leaves a gap of 30 under the
    // 220-unit top bar.
    fe::RectTransform* banner = fe::ui::Rect(world, "SaveProblemNotice", &canvas,
                                             {.anchor = Anchor::TopCentre,
                                              .pivot = Anchor::TopCentre,
                                              .position = {0.0f, -250.0f},
                                              .size = {960.0f, 200.0f}});
    fe::ui::Image(banner, {.sprite = "panel", .type = fe::Image::Type::Sliced, .raycastTarget = false});
    auto* group = banner->gameObject()->AddComponent<fe::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    // These insets leave the text 880 by 140 units of the 960 by 200 panel.
    fe::RectTransform* text = fe::ui::Fill(world, "Message", banner, {40.0f, 30.0f, 40.0f, 30.0f});
    fe::Text* label = fe::ui::Label(text, "", {.fontSize = 40.0f, .color = Palette::Ink});

    auto* notice = banner->gameObject()->AddComponent<SaveProblemNotice>();
    notice->group = group;
    notice->label = label;
    return notice;
}

} // namespace frostova
