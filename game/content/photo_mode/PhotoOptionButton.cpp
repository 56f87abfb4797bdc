/*
 * Builds the pieces the photo option rows share: a round button, an optional name under it and the
 * row that lays buttons out. The picture and the selection ring are anchored by fractions of the
 * button, so they follow its size. Build leaves the thumbnail without a sprite and the ring
 * hidden; the caller fills in the one, shows the other and subscribes to the click.
 */
#include "game/content/photo_mode/PhotoOptionButton.h"

#include "game/core/UIAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

PhotoOptionButton::Built PhotoOptionButton::Build(fe::World& world, const std::string& name,
                                                  fe::Transform* parent, float side) {
    Built built;
    built.rect = fe::ui::Rect(world, name, parent, {.size = {side, side}});
    fe::Image* disc = fe::ui::Image(built.rect, {.sprite = "option"});
    built.button = built.rect->gameObject()->AddComponent<fe::Button>();
    // The disc is the button's hit area and its target graphic; the picture and ring take no
    // raycasts, so they cannot swallow a click.
    built.button->SetTargetGraphic(disc);
    built.rect->gameObject()->AddComponent<UIAnimation>();
    // Inside the disc's face, which sits a little above its lip.
    fe::RectTransform* picture =
        fe::ui::Rect(world, "Thumbnail", built.rect,
                     {.anchor = {0.12f, 0.15f}, .anchorMax = glm::vec2{0.88f, 0.91f}, .size = {}});
    // The anchors span 76 percent both ways, so a button of 150 gives a square of 114 units.
    // Pictures of another shape are fitted inside it undistorted.
    built.thumbnail = fe::ui::Image(picture, {.raycastTarget = false, .preserveAspect = true});
    fe::RectTransform* ring =
        fe::ui::Rect(world, "Frame", built.rect,
                     {.anchor = {-0.09f, -0.09f}, .anchorMax = glm::vec2{1.09f, 1.09f}, .size = {}});
    fe::ui::Image(ring, {.sprite = "frame", .raycastTarget = false});
    built.frame = ring->gameObject();
    // The ring reaches 9 percent past each edge, making it 177 units across on a button of 150.
    built.frame->SetActive(false);
    return built;
}

// The label hangs 6 units below the button and is 40 high, so it lies outside the button's own
// rectangle and the row needs room for it underneath.
fe::Text* PhotoOptionButton::AddName(fe::World& world, const Built& built, float side) {
    fe::RectTransform* label = fe::ui::Rect(world, "Name", built.rect,
                                            {.anchor = fe::ui::Anchor::BottomCentre,
                                             .pivot = fe::ui::Anchor::TopCentre,
                                             .position = {0.0f, -6.0f},
                                             .size = {side, 40.0f}});
    return fe::ui::Label(label, "", {.fontSize = 30.0f});
}

fe::RectTransform* PhotoOptionButton::Row(fe::World& world, const std::string& name,
                                          fe::RectTransform& parent, float spacing) {
    fe::RectTransform* row = fe::ui::Fill(world, name, &parent);
    auto* layout = row->gameObject()->AddComponent<fe::HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(fe::ChildAlignment::MiddleCenter);
    layout->SetShrinkToFit(true);
    return row;
}

} // namespace frostova
