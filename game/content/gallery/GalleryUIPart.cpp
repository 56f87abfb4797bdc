#include "game/content/gallery/GalleryUIPart.h"

#include "game/content/gallery/PhotoUIPart.h"
#include "game/content/models/Palette.h"
#include "game/content/ui/PastelButton.h"
#include "game/core/UIAnimation.h"
#include "game/gallery/GalleryButton.h"
#include "game/gallery/GalleryUI.h"
#include "game/gallery/PhotoZoomUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

namespace {

// Also sets where the list begins and how far the empty note sits below the middle, so a change
// here moves all three.
constexpr float kHeaderHeight = 250.0f;
// Side of both back buttons. The zoomed view's is placed by its centre, 40 + 75 = 115 from the
// left and the top, so it scales about its middle and still keeps a margin of 40.
constexpr float kRoundButton = 150.0f;
constexpr float kGap = 40.0f;              // around and between the tiles
constexpr float kZoomPanelHeight = 330.0f; // the zoomed view's title, likes and share

fe::Button* RoundButton(fe::World& world, const char* name, fe::Transform* parent, const char* sprite,
                        const fe::ui::Placement& placement, bool punch) {
    fe::RectTransform* rect = fe::ui::Rect(world, name, parent, placement);
    fe::ui::Image(rect, {.sprite = sprite});
    auto* button = rect->gameObject()->AddComponent<fe::Button>();
    if (punch) rect->gameObject()->AddComponent<UIAnimation>();
    return button;
}

// The scrolling grid, two tiles a row; the content grows with its tiles.
fe::ScrollRect* BuildList(fe::World& world, fe::RectTransform* screen) {
    // Inset by 230 of the header's 250, the list runs 20 units under the header, which is drawn
    // later and hides the seam.
    fe::RectTransform* view =
        fe::ui::Fill(world, "GalleryList", screen, {0.0f, 0.0f, 0.0f, kHeaderHeight - 20.0f});
    fe::ui::Image(view, {.color = Palette::Clear}); // drags start anywhere in the list
    // The mask takes the image on this same object as its shape, so tiles are cut at the list's
    // edges while the image itself stays undrawn.
    view->gameObject()->AddComponent<fe::Mask>()->SetShowMaskGraphic(false);
    auto* scroll = view->gameObject()->AddComponent<fe::ScrollRect>();
    fe::RectTransform* content = fe::ui::Rect(world, "GalleryContent", view,
                                              {.anchor = Anchor::TopLeft,
                                               .anchorMax = Anchor::TopRight,
                                               .pivot = Anchor::TopCentre,
                                               .size = {0.0f, 0.0f}});
    auto* grid = content->gameObject()->AddComponent<fe::GridLayoutGroup>();
    grid->SetCellSize({PhotoUIPart::width, PhotoUIPart::height});
    grid->SetSpacing({kGap, kGap});
    grid->SetColumnCount(2);
    // Across, 40 + 480 + 40 + 480 + 40 fills 1080 units. The first row starts 230 + 60 = 290 below
    // the screen's top, which leaves one gap of 40 under the header.
    grid->SetPadding({.left = kGap, .right = kGap, .top = kGap + 20.0f, .bottom = 2.0f * kGap});
    // The content is created with no height of its own, so the scroll range depends on this fit.
    grid->SetFitContent(true);
    scroll->SetContent(content);
    return scroll;
}

fe::Button* BuildHeader(fe::World& world, fe::RectTransform* screen) {
    fe::RectTransform* header = fe::ui::Rect(world, "GalleryHeader", screen,
                                             {.anchor = Anchor::TopLeft,
                                              .anchorMax = Anchor::TopRight,
                                              .pivot = Anchor::TopCentre,
                                              .size = {0.0f, kHeaderHeight}});
    fe::ui::Image(header, {.sprite = "gallery_header", .type = fe::Image::Type::Sliced});
    fe::RectTransform* title =
        fe::ui::Rect(world, "GalleryTitle", header,
                     {.anchor = Anchor::Centre, .position = {0.0f, 20.0f}, .size = {600.0f, 130.0f}});
    fe::ui::Label(title, "My Cakes", {.fontSize = 84.0f, .wrap = false})
        ->SetEffect(fe::Text::Effect::Shadow, Palette::HeaderLabelShadow, 5.0f);
    return RoundButton(world, "GalleryBackButton", header, "back",
                       {.anchor = Anchor::CentreLeft,
                        .pivot = Anchor::CentreLeft,
                        .position = {40.0f, 20.0f},
                        .size = {kRoundButton, kRoundButton}},
                       true);
}

// Carries what BuildZoom made back to Build; the pointers own nothing, as the objects are created
// in the world.
struct Zoom {
    PhotoZoomUI* view = nullptr;
    fe::Button* back = nullptr;
    fe::Button* share = nullptr;
};

// The view is added first but linked last, once its parts exist; the caller's BuildBatch is still
// open at that point.
Zoom BuildZoom(fe::World& world, fe::RectTransform* screen) {
    Zoom zoom;
    fe::RectTransform* root = fe::ui::Fill(world, "PhotoZoom", screen);
    // First on the view: its start-up takes over the buttons before the share punch hooks itself on.
    zoom.view = root->gameObject()->AddComponent<PhotoZoomUI>();
    fe::Image* backdrop =
        fe::ui::Image(fe::ui::Fill(world, "ZoomBackdrop", root), {.sprite = "zoom_backdrop"});
    fe::RectTransform* photo =
        fe::ui::Rect(world, "ZoomPhoto", root, {.size = glm::vec2(PhotoZoomUI::zoomedSize)});
    // No sprite is set, so the picture has to come later through m_PhotoImage. Not being a raycast
    // target, the photo lets touches through to the backdrop.
    fe::Image* photoImage = fe::ui::Image(photo, {.color = Palette::Fade, .raycastTarget = false});

    // Anchored to the bottom edge with its pivot at the top, the panel starts wholly below the
    // screen, from 0 down to -330. Moving it up by kZoomPanelHeight brings it fully into view.
    fe::RectTransform* panel = fe::ui::Rect(world, "ZoomBottomPanel", root,
                                            {.anchor = Anchor::BottomLeft,
                                             .anchorMax = Anchor::BottomRight,
                                             .pivot = {0.0f, 1.0f},
                                             .size = {0.0f, kZoomPanelHeight}});
    fe::ui::Image(panel, {.sprite = "zoom_panel", .type = fe::Image::Type::Sliced});
    fe::Text* title = fe::ui::Label(
        fe::ui::Rect(world, "ZoomTitle", panel,
                     {.anchor = Anchor::TopLeft,
                      .pivot = Anchor::TopLeft,
                      .position = {70.0f, -60.0f},
                      .size = {560.0f, 100.0f}}),
        "#Level_00",
        {.fontSize = 68.0f, .color = Palette::Ink, .align = fe::Text::HorizontalAlign::Left, .wrap = false});
    // Heart and likes share a centre line: 175 + 40 and 170 + 45 both give 215 below the panel's
    // top. The text starts at 170, 20 past the heart's right edge.
    fe::ui::Image(fe::ui::Rect(world, "ZoomHeart", panel,
                               {.anchor = Anchor::TopLeft,
                                .pivot = Anchor::TopLeft,
                                .position = {70.0f, -175.0f},
                                .size = {80.0f, 80.0f}}),
                  {.sprite = "heart", .raycastTarget = false});
    fe::Text* likes = fe::ui::Label(
        fe::ui::Rect(world, "ZoomLikes", panel,
                     {.anchor = Anchor::TopLeft,
                      .pivot = Anchor::TopLeft,
                      .position = {170.0f, -170.0f},
                      .size = {460.0f, 90.0f}}),
        "0  Likes",
        {.fontSize = 52.0f, .color = Palette::Ink, .align = fe::Text::HorizontalAlign::Left, .wrap = false});
    zoom.share = PastelButton::Build(world, "ZoomShareButton", panel, "Share",
                                     {.anchor = Anchor::CentreRight,
                                      .pivot = Anchor::CentreRight,
                                      .position = {-60.0f, 10.0f},
                                      .size = {320.0f, 150.0f}});
    // Its scale is the view's to animate, so no punch.
    zoom.back = RoundButton(world, "ZoomBackButton", root, "back",
                            {.anchor = Anchor::TopLeft,
                             .pivot = Anchor::Centre,
                             .position = {40.0f + kRoundButton / 2.0f, -40.0f - kRoundButton / 2.0f},
                             .size = {kRoundButton, kRoundButton}},
                            false);

    zoom.view->m_PhotoImage = photoImage;
    zoom.view->m_PhotoRectTransform = photo;
    zoom.view->m_PhotoTitle = title;
    zoom.view->m_PhotoLikes = likes;
    zoom.view->m_BackButton = zoom.back;
    zoom.view->m_ShareButton = zoom.share;
    zoom.view->m_BackgroundImage = backdrop;
    zoom.view->m_BottomPanel = panel;
    return zoom;
}

// Over the list's middle while it has no tile: what fills it.
fe::GameObject* BuildEmptyNote(fe::World& world, fe::RectTransform* screen) {
    // Lowered by half the header, 125 units, to centre it in the space the header leaves. Inside,
    // the picture takes the first 300 units, the title 340 to 440 and the hint 450 to 610 of the
    // 620.
    fe::RectTransform* note =
        fe::ui::Rect(world, "GalleryEmptyNote", screen,
                     {.position = {0.0f, -kHeaderHeight * 0.5f}, .size = {820.0f, 620.0f}});
    fe::ui::Image(
        fe::ui::Rect(world, "GalleryEmptyPicture", note,
                     {.anchor = Anchor::TopCentre, .pivot = Anchor::TopCentre, .size = {300.0f, 300.0f}}),
        {.sprite = "order_cake", .raycastTarget = false});
    fe::ui::Label(fe::ui::Rect(world, "GalleryEmptyTitle", note,
                               {.anchor = Anchor::TopCentre,
                                .pivot = Anchor::TopCentre,
                                .position = {0.0f, -340.0f},
                                .size = {820.0f, 100.0f}}),
                  "No cakes yet", {.fontSize = 72.0f, .color = Palette::Ink, .wrap = false});
    fe::ui::Label(fe::ui::Rect(world, "GalleryEmptyHint", note,
                               {.anchor = Anchor::TopCentre,
                                .pivot = Anchor::TopCentre,
                                .position = {0.0f, -450.0f},
                                .size = {820.0f, 160.0f}}),
                  "Decorate an order and take its photo: it will wait for you here.",
                  {.fontSize = 48.0f, .color = Palette::Ink});
    // Starts switched off; GalleryUI gets the object as m_EmptyNote.
    note->gameObject()->SetActive(false);
    return note->gameObject();
}

} // namespace

GalleryUIPart::Built GalleryUIPart::Build(fe::World& world, fe::RectTransform& canvas,
                                          fe::GameObject& galleryButton, fe::Transform& fade) {
    // Lives until Build returns, so the links set at the bottom are still made inside the batch.
    fe::World::BuildBatch batch(world);
    Built built;
    built.galleryButton = galleryButton.AddComponent<GalleryButton>();

    fe::RectTransform* screen = fe::ui::Fill(world, "GalleryScreen", &canvas);
    built.gallery = screen->gameObject()->AddComponent<GalleryUI>();
    built.group = screen->gameObject()->AddComponent<fe::CanvasGroup>();
    // The screen stays active while hidden, so zero alpha alone won't do: without the raycast
    // setting its unseen full-screen images would swallow touches meant for what lies below.
    built.group->SetAlpha(0.0f);
    built.group->SetInteractable(false);
    built.group->SetBlocksRaycasts(false);
    fe::ui::Image(fe::ui::Fill(world, "GalleryBackground", screen), {.sprite = "gallery_bg"});
    built.list = BuildList(world, screen);
    built.emptyNote = BuildEmptyNote(world, screen);
    built.backButton = BuildHeader(world, screen);
    Zoom zoom = BuildZoom(world, screen);
    built.zoom = zoom.view;
    built.zoomBackButton = zoom.back;
    built.zoomShareButton = zoom.share;
    // Created last, the screen stands after the fade among the canvas's children. Taking the
    // fade's index pushes the fade one place on: with the fade at 5, the screen becomes 5 and the
    // fade 6. Both must share the same parent for the index to mean this.
    screen->SetSiblingIndex(fade.SiblingIndex()); // under the fade, over the top bar and the scenes

    // links
    built.gallery->m_PhotoUiPrefab = PhotoUIPart::Register(world);
    built.gallery->m_PhotoGalleryPanel = built.list;
    built.gallery->m_CanvasGroup = built.group;
    built.gallery->m_BackButton = built.backButton;
    built.gallery->m_PhotoZoomUI = built.zoom;
    built.gallery->m_EmptyNote = built.emptyNote;
    return built;
}

} // namespace frostova
