/*
 * Builds the photo-mode screen as a tree of UI objects and then links them to the UIPhotoMode
 * component on its root. The order of creation matters, as later siblings lie over earlier ones:
 * drag surface, hint, controls, flash. Controls holds the card, its tabs and panels and the
 * shutter, so they can be hidden together. One index, 0 to 2, ties together a tab, its highlight,
 * its panel and the number sent on a click. The panels are returned empty for other builders to
 * fill.
 */
#include "game/content/photo_mode/UIPhotoModePart.h"

#include "game/content/models/Palette.h"
#include "game/core/UIAnimation.h"
#include "game/photo_mode/PhotoDragSurface.h"
#include "game/photo_mode/UIPhotoMode.h"

#include "engine/core/GameObject.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

namespace {

// Under the kept square of a 1080 x 1920 capture, whose bottom edge lies 579 units up.
constexpr float kCardBottom = 262.0f;
// Standing at 262, the card's top is at 562, which leaves 17 units below the kept square's edge at
// 579. Raising or heightening it by more would put it into the photo.
constexpr glm::vec2 kCardSize{1024.0f, 300.0f};
constexpr float kTabHeight = 96.0f;
// Three tabs and two gaps of 12 take 978 units, just inside the strip's 984 (the card's 1024 less
// 40).
constexpr float kTabWidth = 318.0f;
constexpr float kShutterSide = 200.0f;

struct TabArt {
    const char* title;
    const char* icon;
};
// The order here must match the panel names in Build, since both are picked by the same index.
constexpr TabArt kTabs[UIPhotoModePart::TabCount] = {
    {"Background", "tab_palette"}, {"Filter", "tab_filter"}, {"Effect", "tab_sparkle"}};

// An icon and a title; plum on the card, white on the highlight.
void TabFace(fe::World& world, fe::RectTransform* parent, const TabArt& art, glm::vec4 ink, bool shadow) {
    fe::ui::Image(
        fe::ui::Rect(world, "Icon", parent,
                     {.anchor = Anchor::CentreLeft, .position = {46.0f, 2.0f}, .size = {62.0f, 62.0f}}),
        {.sprite = art.icon, .raycastTarget = false});
    fe::Text* label = fe::ui::Label(fe::ui::Fill(world, "Label", parent, {82.0f, 0.0f, 10.0f, 4.0f}),
                                    art.title, {.fontSize = 36.0f, .color = ink, .wrap = false});
    if (shadow) label->SetEffect(fe::Text::Effect::Shadow, Palette::ButtonLabelShadow, 3.0f);
}

// Returns the button and passes its highlight back through the reference parameter. The middle tab
// sits at x = 0 and its neighbours a tab and a gap away, so indexes 0, 1 and 2 land at -330, 0 and
// 330. The formula is centred on index 1 and holds for three tabs.
fe::Button* BuildTab(fe::World& world, fe::RectTransform* tabs, int index, fe::GameObject*& highlight) {
    const float x = (static_cast<float>(index) - 1.0f) * (kTabWidth + 12.0f);
    fe::RectTransform* tab =
        fe::ui::Rect(world, "PhotoTab" + std::to_string(index), tabs,
                     {.anchor = Anchor::Centre, .position = {x, 0.0f}, .size = {kTabWidth, kTabHeight}});
    // An unselected tab has no background of its own, so a fully transparent image gives the
    // button an area to be hit and a target graphic.
    fe::Image* hit = fe::ui::Image(tab, {.color = Palette::Clear});
    auto* button = tab->gameObject()->AddComponent<fe::Button>();
    button->SetTargetGraphic(hit);
    tab->gameObject()->AddComponent<UIAnimation>();
    TabFace(world, tab, kTabs[index], Palette::Ink, false);
    // The highlight carries its own white copy of the icon and title and covers the plum face.
    // Switching this one object on or off changes the whole look of the tab, with no recolouring.
    // Its background takes no raycasts, so clicks still reach the tab.
    fe::RectTransform* bg = fe::ui::Fill(world, "Highlight", tab);
    fe::ui::Image(bg, {.sprite = "button", .type = fe::Image::Type::Sliced, .raycastTarget = false});
    TabFace(world, bg, kTabs[index], glm::vec4(1.0f), true);
    highlight = bg->gameObject();
    highlight->SetActive(false);
    return button;
}

// Layers go from back to front: glow, disc, ring, camera. Of these the disc alone accepts
// raycasts, and it is the button's target graphic. The glow's transform is handed back through the
// reference so that the screen can work on it apart from the button.
fe::Button* BuildShutter(fe::World& world, fe::RectTransform* controls, fe::Transform*& glow) {
    fe::RectTransform* shutter = fe::ui::Rect(
        world, "CameraButton", controls,
        {.anchor = Anchor::BottomCentre, .position = {0.0f, 132.0f}, .size = {kShutterSide, kShutterSide}});
    fe::RectTransform* halo = fe::ui::Fill(world, "Glow", shutter);
    fe::ui::Image(halo,
                  {.sprite = "soft_glow", .color = {1.0f, 0.62f, 0.76f, 0.85f}, .raycastTarget = false});
    glow = halo;
    fe::Image* disc = fe::ui::Image(fe::ui::Fill(world, "Disc", shutter), {.sprite = "option"});
    // Negative margins push the ring 8 units out on each side, to 216 across around the disc of
    // 200.
    fe::ui::Image(fe::ui::Fill(world, "Ring", shutter, glm::vec4(-8.0f)),
                  {.sprite = "frame", .raycastTarget = false});
    fe::ui::Image(fe::ui::Fill(world, "Icon", shutter, {46.0f, 50.0f, 46.0f, 42.0f}),
                  {.sprite = "camera", .raycastTarget = false, .preserveAspect = true});
    auto* button = shutter->gameObject()->AddComponent<fe::Button>();
    button->SetTargetGraphic(disc);
    shutter->gameObject()->AddComponent<UIAnimation>();
    return button;
}

} // namespace

UIPhotoModePart::Built UIPhotoModePart::Build(fe::World& world, fe::RectTransform& canvas) {
    Built built;
    fe::RectTransform* root = fe::ui::Fill(world, "PhotoMode", &canvas);
    built.screen = root->gameObject()->AddComponent<UIPhotoMode>();
    auto* group = root->gameObject()->AddComponent<fe::CanvasGroup>();
    built.capture = root->gameObject()->AddComponent<fe::ScreenCapture>();

    // Created first so that the card and shutter lie over it and get their touches before it does.
    // Its image is transparent and there to receive the drags.
    built.dragSurface = fe::ui::Fill(world, "PhotoDragSurface", root);
    fe::ui::Image(built.dragSurface, {.color = Palette::Clear});
    auto* surface = built.dragSurface->gameObject()->AddComponent<PhotoDragSurface>();
    fe::RectTransform* hint =
        fe::ui::Rect(world, "DragHint", root,
                     {.anchor = Anchor::BottomCentre, .position = {0.0f, 760.0f}, .size = {300.0f, 254.0f}});
    fe::Image* hintImage = fe::ui::Image(hint, {.sprite = "orbit_hint", .raycastTarget = false});

    // The drag surface, hint and flash stay outside this holder, so hiding the controls for a
    // photo does not switch them off.
    fe::RectTransform* controls = fe::ui::Fill(world, "CameraUIHolder", root);
    built.controls = controls;
    fe::RectTransform* card = fe::ui::Rect(world, "PhotoOptionCard", controls,
                                           {.anchor = Anchor::BottomCentre,
                                            .pivot = Anchor::BottomCentre,
                                            .position = {0.0f, kCardBottom},
                                            .size = kCardSize});
    fe::ui::Image(card, {.sprite = "panel", .type = fe::Image::Type::Sliced});
    fe::RectTransform* tabs = fe::ui::Rect(world, "PhotoTabs", card,
                                           {.anchor = Anchor::TopCentre,
                                            .pivot = Anchor::TopCentre,
                                            .position = {0.0f, -16.0f},
                                            .size = {kCardSize.x - 40.0f, kTabHeight}});
    // The result does not carry the highlights, so they are kept here until the screen is linked
    // below.
    std::array<fe::GameObject*, TabCount> highlights{};
    for (int i = 0; i < TabCount; ++i)
        built.tabs[static_cast<std::size_t>(i)] =
            BuildTab(world, tabs, i, highlights[static_cast<std::size_t>(i)]);
    const char* panelNames[TabCount] = {"BackgroundPanel", "FilterPanel", "EffectPanel"};
    for (int i = 0; i < TabCount; ++i) {
        // The tab strip ends 16 + 96 = 112 units below the card's top and the panel starts at 122,
        // a gap of 10. What is left for the options is 968 by 160 units.
        fe::RectTransform* panel =
            fe::ui::Fill(world, panelNames[i], card, {28.0f, 18.0f, 28.0f, kTabHeight + 26.0f});
        // Panels and highlights both start off; no tab is chosen here, so the screen has to open
        // the first one.
        panel->gameObject()->SetActive(false);
        built.panels[static_cast<std::size_t>(i)] = panel;
    }
    fe::Transform* glow = nullptr;
    built.cameraButton = BuildShutter(world, controls, glow);

    // Made last so that it covers everything else on the screen. While idle it is transparent and
    // takes no raycasts, so it neither shows nor blocks the buttons beneath.
    fe::Image* flash =
        fe::ui::Image(fe::ui::Fill(world, "Flash", root), {.color = Palette::Clear, .raycastTarget = false});

    // links
    UIPhotoMode& screen = *built.screen;
    screen._canvasGroup = group;
    screen.cameraUIHolder = controls->gameObject();
    screen.flashImage = flash;
    screen.dragImage = hintImage;
    screen.buttonGlow = glow;
    screen.screenCapture = built.capture;
    // Panels and highlights are appended in step, so entry i of both lists belongs to tab i, the
    // same number the click passes on.
    for (int i = 0; i < TabCount; ++i) {
        auto k = static_cast<std::size_t>(i);
        screen.photoOptionContainer.emplace_back(built.panels[k]->gameObject());
        screen.photoOptionBG.emplace_back(highlights[k]);
        // The handler keeps a reference it can test rather than a bare pointer, so a click does
        // nothing once the screen is gone. The index is captured by value because the loop
        // variable does not outlive its pass.
        fe::Ref<UIPhotoMode> target = built.screen;
        built.tabs[k]->onClick.Subscribe([target, i] {
            if (target) target->OnClickPhotoOptions(i);
        });
    }
    surface->screen = built.screen;
    built.cameraButton->onClick.Subscribe(built.screen, &UIPhotoMode::OnClickCameraButton);
    return built;
}

} // namespace frostova
