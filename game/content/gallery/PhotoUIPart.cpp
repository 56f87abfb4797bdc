#include "game/content/gallery/PhotoUIPart.h"

#include "game/content/models/Palette.h"
#include "game/core/UIAnimation.h"
#include "game/gallery/PhotoUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

namespace {

// With the two rows this has to add up to the card's height: 100 + 430 + 110 = 640. Across, it
// leaves 25 units on each side of the 480.
constexpr float kPhotoSide = 430.0f;
constexpr float kTitleRow = 100.0f; // from the card's top to the photo
constexpr float kLikesRow = 110.0f; // from the photo to the card's bottom

fe::Button* PressButton(fe::RectTransform* rect) {
    auto* button = rect->gameObject()->AddComponent<fe::Button>();
    rect->gameObject()->AddComponent<UIAnimation>();
    return button;
}

} // namespace

PhotoUIPart::Built PhotoUIPart::Build(fe::World& world, fe::Transform* parent) {
    fe::World::BuildBatch batch(world);
    Built built;
    fe::RectTransform* card =
        fe::ui::Rect(world, prefabName, parent, {.anchor = Anchor::TopLeft, .size = {width, height}});
    // First on the tile: its start-up takes over the buttons before their punches hook themselves on.
    built.tile = card->gameObject()->AddComponent<PhotoUI>();
    // Not a raycast target, so touches beside the buttons pass through the card and a drag begun
    // there can reach the list behind.
    fe::ui::Image(card, {.sprite = "photo_tile", .type = fe::Image::Type::Sliced, .raycastTarget = false});

    // Title on the left of the top row, the share button at its right.
    fe::RectTransform* top = fe::ui::Rect(world, "TitleRow", card,
                                          {.anchor = Anchor::TopCentre,
                                           .pivot = Anchor::TopCentre,
                                           .position = {0.0f, -16.0f},
                                           .size = {kPhotoSide, kTitleRow - 20.0f}});
    built.title = fe::ui::Label(
        fe::ui::Rect(world, "PhotoTitle", top,
                     {.anchor = Anchor::CentreLeft,
                      .pivot = Anchor::CentreLeft,
                      .position = {4.0f, 0.0f},
                      .size = {kPhotoSide - 110.0f, kTitleRow - 10.0f}}),
        "#Level_00",
        {.fontSize = 48.0f, .color = Palette::Ink, .align = fe::Text::HorizontalAlign::Left, .wrap = false});
    // The 88 button is taller than its 80 row: centred 56 below the card's top, it spans 12 to 100
    // and ends just where the photo starts. Across, the title ends at 324 and the button starts at
    // 342.
    fe::RectTransform* share = fe::ui::Rect(world, "ShareButton", top,
                                            {.anchor = Anchor::CentreRight,
                                             .pivot = Anchor::CentreRight,
                                             .position = {0.0f, 0.0f},
                                             .size = {88.0f, 88.0f}});
    fe::ui::Image(share, {.sprite = "share_button"});
    built.shareButton = PressButton(share);

    fe::RectTransform* photo = fe::ui::Rect(world, "PhotoButton", card,
                                            {.anchor = Anchor::TopCentre,
                                             .pivot = Anchor::TopCentre,
                                             .position = {0.0f, -kTitleRow},
                                             .size = {kPhotoSide, kPhotoSide}});
    built.photo = fe::ui::Image(photo, {.color = Palette::Fade});
    built.photoButton = PressButton(photo);
    // A child of the photo, so the corners are drawn over the picture; touches go through them to
    // the photo itself.
    fe::ui::Image(fe::ui::Fill(world, "PhotoCorners", photo),
                  {.sprite = "photo_corners", .type = fe::Image::Type::Sliced, .raycastTarget = false});

    // Raised by 12 and 98 high, the row ends 110 above the card's bottom, right at the photo's
    // lower edge.
    fe::RectTransform* row = fe::ui::Rect(world, "LikesRow", card,
                                          {.anchor = Anchor::BottomCentre,
                                           .pivot = Anchor::BottomCentre,
                                           .position = {0.0f, 12.0f},
                                           .size = {kPhotoSide, kLikesRow - 12.0f}});
    fe::ui::Image(fe::ui::Rect(world, "Heart", row,
                               {.anchor = Anchor::CentreLeft,
                                .pivot = Anchor::CentreLeft,
                                .position = {0.0f, 0.0f},
                                .size = {68.0f, 68.0f}}),
                  {.sprite = "heart", .raycastTarget = false});
    built.likes = fe::ui::Label(
        fe::ui::Rect(world, "PhotoLikes", row,
                     {.anchor = Anchor::CentreLeft,
                      .pivot = Anchor::CentreLeft,
                      .position = {84.0f, 0.0f},
                      .size = {kPhotoSide - 84.0f, 80.0f}}),
        "0  Likes",
        {.fontSize = 44.0f, .color = Palette::Ink, .align = fe::Text::HorizontalAlign::Left, .wrap = false});

    // links
    built.tile->m_PhotoImage = built.photo;
    built.tile->m_PhotoTitle = built.title;
    built.tile->m_PhotoLikes = built.likes;
    built.tile->m_ShareButton = built.shareButton;
    built.tile->m_PhotoButton = built.photoButton;
    return built;
}

// Gives the registry a function instead of a built tile; each call builds a new, fully linked one
// under the given parent. The lambda holds the world by reference, so it must not be called after
// the world is gone.
fe::Prefab PhotoUIPart::Register(fe::World& world) {
    return world.Prefabs().Register(
        prefabName, [&world](fe::Transform* parent) { return Build(world, parent).tile->gameObject(); });
}

} // namespace frostova
