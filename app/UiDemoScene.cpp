/*
 * Lays out a sample screen that exercises the UI toolkit: two counters on top, a panel with a
 * slider and a scrolling list, and two buttons below. BuildUiDemoScene creates the canvas and the
 * groups, and the Add helpers fill them. The link between the parts is the Counter, held by shared
 * pointer: list rows and PLAY add to the coins, SHARE to the stars, and the click callbacks keep
 * their counter alive after the build has returned. Panels, buttons and icons name their sprites,
 * while the backdrop and the slider's pill are made from SVG text here.
 */
#include "app/UiDemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SvgDocument.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <cmath>
#include <memory>
#include <string>

namespace frostova {

namespace {

namespace Anchor = fe::ui::Anchor;

const glm::vec4 kInk{0.45f, 0.27f, 0.40f, 1.0f};
const glm::vec4 kPink{1.0f, 0.45f, 0.62f, 1.0f};
const glm::vec4 kWhite{1.0f};

// Soft pastel backdrop: a vertical gradient with a few blurred bubbles.
const char* kBackdropSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#FFE3EC"/><stop offset="0.55" stop-color="#FCEBDD"/>
      <stop offset="1" stop-color="#E6E0FA"/>
    </linearGradient>
    <filter id="soft"><feGaussianBlur stdDeviation="30"/></filter>
  </defs>
  <rect width="1080" height="1920" fill="url(#sky)"/>
  <g filter="url(#soft)" opacity="0.55">
    <circle cx="130" cy="330" r="170" fill="#FFFFFF"/>
    <circle cx="960" cy="620" r="220" fill="#FFD0E0"/>
    <circle cx="180" cy="1500" r="240" fill="#D9F2EA"/>
    <circle cx="930" cy="1760" r="190" fill="#FFFFFF"/>
  </g>
</svg>)svg";

// A rounded bar for the slider's track and fill; its round ends keep their shape when sliced.
const char* kPillSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="48">
  <rect width="120" height="48" rx="24" fill="#FFFFFF"/>
</svg>)svg";

// The size comes from the SVG's own width and height, 120 by 48 for the pill. The border marks the
// edges that slicing keeps unstretched; left at zero there are none.
std::shared_ptr<fe::Sprite> SpriteFromSvg(const char* svg, const std::string& name, glm::vec4 border = {}) {
    auto sprite = std::make_shared<fe::Sprite>();
    sprite->svg = fe::SvgDocument::FromText(svg, name);
    sprite->size = sprite->svg->IntrinsicSize();
    sprite->border = border;
    return sprite;
}

fe::Image* AddSliced(fe::RectTransform* rect, const std::string& sprite, glm::vec4 color = kWhite) {
    return fe::ui::Image(rect, {.sprite = sprite, .color = color, .type = fe::Image::Type::Sliced});
}

// Presses go through an icon to the button behind.
fe::Image* AddIcon(fe::World& world, fe::Transform* parent, const std::string& sprite, glm::vec2 anchor,
                   glm::vec2 position, float size) {
    // The box is square, and preserveAspect keeps art of another shape undistorted inside it. The
    // object takes the sprite's name.
    return fe::ui::Image(
        fe::ui::Rect(world, sprite, parent, {.anchor = anchor, .position = position, .size = {size, size}}),
        {.sprite = sprite, .raycastTarget = false, .preserveAspect = true});
}

fe::Text* AddLabel(fe::World& world, fe::Transform* parent, const std::string& text, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size, float fontSize, glm::vec4 color,
                   fe::Text::HorizontalAlign align = fe::Text::HorizontalAlign::Center) {
    return fe::ui::Label(
        fe::ui::Rect(world, "Label", parent, {.anchor = anchor, .position = position, .size = size}), text,
        {.fontSize = fontSize, .color = color, .align = align, .wrap = false});
}

// A number shown in a pill with its icon; buttons add to it.
struct Counter {
    long long value = 0;
    fe::Ref<fe::Text> label;
    // Changes the number and its text together, so the two stay in step. The total is kept even
    // when the label is empty.
    void Add(long long amount) {
        value += amount;
        if (label) label->SetText(fe::NumberFormat::N0(static_cast<std::int64_t>(value)));
    }
};

std::shared_ptr<Counter> AddCounter(fe::World& world, fe::Transform* parent, const std::string& icon,
                                    long long start, float width) {
    auto* pill =
        fe::ui::Rect(world, icon + "Counter", parent, {.anchor = Anchor::TopLeft, .size = {width, 112}});
    AddSliced(pill, "panel");
    AddIcon(world, pill, icon, Anchor::CentreLeft, {64, 2}, 84);
    auto counter = std::make_shared<Counter>();
    counter->label = AddLabel(world, pill, "", Anchor::Centre, {44, 2}, {width - 140, 100}, 60, kInk);
    // The label starts empty and the value at 0, so adding the start amount also writes the first
    // text.
    counter->Add(start);
    return counter;
}

fe::Button* AddButton(fe::World& world, fe::Transform* parent, const std::string& caption,
                      const std::string& icon, float iconAngle, glm::vec2 size) {
    auto* rect = fe::ui::Rect(world, caption, parent, {.anchor = Anchor::TopLeft, .size = size});
    auto* button = rect->gameObject()->AddComponent<fe::Button>();
    button->SetTargetGraphic(AddSliced(rect, "button"));
    AddIcon(world, rect, icon, Anchor::CentreLeft, {80, 6}, 76)
        ->transform()
        ->SetLocalEulerAngles({0, 0, iconAngle});
    // The caption box follows the button's size and leaves room for the icon: 440 by 150 gives 290
    // by 120.
    auto* label =
        AddLabel(world, rect, caption, Anchor::Centre, {36, 6}, {size.x - 150, size.y - 30}, 62, kWhite);
    label->SetEffect(fe::Text::Effect::Outline, {0.86f, 0.30f, 0.48f, 1.0f}, 3);
    return button;
}

void AddBackdrop(fe::World& world, fe::Transform* canvas) {
    // Made without a sprite name and given its sprite afterwards, since this one comes from text
    // and not from the library. It fills the canvas but takes no presses.
    fe::ui::Image(fe::ui::Fill(world, "Backdrop", canvas), {.raycastTarget = false})
        ->SetSprite(SpriteFromSvg(kBackdropSvg, "backdrop"));
}

// One row of the list: rank, name, prize; pressing it pays the prize.
void AddRow(fe::World& world, fe::Transform* content, int index, const std::shared_ptr<Counter>& coins) {
    static const char* names[] = {"Strawberry Swirl", "Lemon Cloud", "Mint Dream",    "Blueberry Bliss",
                                  "Peach Melba",      "Choco Frost", "Vanilla Sky",   "Cherry Pop",
                                  "Caramel Crown",    "Berry Tower", "Pistachio Pie", "Rose Velvet"};
    // Grows with the square of the rank: 250 for the first row, 1000 for the second, 144000 for
    // the twenty-fourth. The LL keeps the whole product in long long.
    long long prize = 250LL * (index + 1) * (index + 1);
    // The width is 0 because the layout group in AddList sets it, through SetControlCrossSize.
    auto* row = fe::ui::Rect(world, "Row", content, {.anchor = Anchor::TopLeft, .size = {0, 124}});
    auto* back = AddSliced(row, "panel", index % 2 ? glm::vec4(1.0f, 0.93f, 0.96f, 1) : kWhite);
    auto* button = row->gameObject()->AddComponent<fe::Button>();
    button->SetTargetGraphic(back);
    // Captured by copy: the prize is a local, and the row must hold its own share of the counter.
    button->onClick.Subscribe([coins, prize] { coins->Add(prize); });
    AddLabel(world, row, fe::NumberFormat::TwoDigits(index + 1), Anchor::CentreLeft, {72, 2}, {90, 90}, 54,
             kPink);
    // The twelve names wrap round when there are more rows: index 12 shows the first one again
    // beside rank 13.
    AddLabel(world, row, names[index % std::size(names)], Anchor::CentreLeft, {360, 2}, {400, 90}, 44, kInk,
             fe::Text::HorizontalAlign::Left);
    AddIcon(world, row, "coin", Anchor::CentreRight, {-250, 2}, 64);
    AddLabel(world, row, fe::NumberFormat::N0(static_cast<std::int64_t>(prize)), Anchor::CentreRight,
             {-120, 2}, {200, 90}, 44, kInk, fe::Text::HorizontalAlign::Right);
}

void AddSlider(fe::World& world, fe::Transform* panel) {
    AddLabel(world, panel, "Frosting", Anchor::TopLeft, {190, -290}, {260, 80}, 48, kInk,
             fe::Text::HorizontalAlign::Left);
    // A border of 24 is the radius of the pill's round ends, so only the middle stretches. The art
    // is white, which lets the bar and the fill share it and differ by colour alone.
    auto pill = SpriteFromSvg(kPillSvg, "pill", {24, 24, 24, 24});
    auto* bar = fe::ui::Rect(world, "Slider", panel,
                             {.anchor = Anchor::TopCentre, .position = {70, -290}, .size = {440, 48}});
    fe::ui::Image(bar, {.color = {0.93f, 0.86f, 0.95f, 1}, .type = fe::Image::Type::Sliced})->SetSprite(pill);
    // Inset by 6 on each side, so the fill stays within the bar and leaves a rim of it visible.
    auto* area = fe::ui::Fill(world, "FillArea", bar, {6, 6, 6, 6});
    // No size of its own: the slider sizes it once SetFillRect hands it over.
    auto* fill = fe::ui::Rect(world, "Fill", area, {.anchor = Anchor::BottomLeft, .size = {0, 0}});
    fe::ui::Image(fill, {.color = {0.45f, 0.84f, 0.74f, 1}, .type = fe::Image::Type::Sliced})
        ->SetSprite(pill);
    fe::Ref<fe::Text> percent = AddLabel(world, panel, "", Anchor::TopRight, {-110, -290}, {150, 80}, 48,
                                         kPink, fe::Text::HorizontalAlign::Right);
    auto* slider = bar->gameObject()->AddComponent<fe::Slider>();
    slider->SetFillRect(fill);
    slider->SetInteractable(true);
    slider->onValueChanged.Subscribe([percent](float v) {
        // Rounds instead of cutting off, so 0.626 reads 63%.
        if (percent) percent->SetText(std::to_string(static_cast<int>(std::lround(v * 100))) + "%");
    });
    // Comes after the subscription, because the percent label starts empty and gets its text only
    // from that callback.
    slider->SetValue(0.62f);
}

void AddList(fe::World& world, fe::Transform* panel, const std::shared_ptr<Counter>& coins) {
    auto* view = fe::ui::Rect(world, "List", panel,
                              {.anchor = Anchor::BottomCentre, .position = {0, 540}, .size = {860, 960}});
    fe::ui::Image(view, {.color = {0.97f, 0.92f, 0.96f, 1}});
    view->gameObject()->AddComponent<fe::Mask>();
    auto* scroll = view->gameObject()->AddComponent<fe::ScrollRect>();
    // Anchored to both top corners with size 0, so it is as wide as the view, 860; with its pivot
    // at the top, it grows downwards.
    auto* content = fe::ui::Rect(world, "Content", view,
                                 {.anchor = Anchor::TopLeft,
                                  .anchorMax = Anchor::TopRight,
                                  .pivot = Anchor::TopCentre,
                                  .size = {0, 0}});
    auto* layout = content->gameObject()->AddComponent<fe::VerticalLayoutGroup>();
    layout->SetSpacing(14);
    layout->SetPadding({18, 18, 18, 18});
    // Fits the height to the rows: 24 of 124, 23 gaps of 14 and 36 of padding make 3334, against a
    // view of 960, so there is something to scroll.
    layout->SetFitContent(true);
    layout->SetControlCrossSize(true);
    for (int i = 0; i < 24; ++i)
        AddRow(world, content, i, coins);
    scroll->SetContent(content);
}

} // namespace

void BuildUiDemoScene(fe::World& world) {
    world.FrameClock().targetFrameRate = 60;
    fe::Transform* canvas = fe::ui::Canvas(world, "Canvas");
    AddBackdrop(world, canvas);

    auto* top = fe::ui::Rect(world, "TopBar", canvas,
                             {.anchor = Anchor::TopCentre, .position = {0, -110}, .size = {1000, 130}});
    auto* topLayout = top->gameObject()->AddComponent<fe::HorizontalLayoutGroup>();
    topLayout->SetSpacing(36);
    topLayout->SetChildAlignment(fe::ChildAlignment::MiddleCenter);
    // Widths of 400 and 440 with the gap of 36 take 876 of the bar's 1000; the layout group
    // centres them.
    auto coins = AddCounter(world, top, "coin", 12450, 400);
    auto stars = AddCounter(world, top, "star", 1234567, 440);

    auto* panel = fe::ui::Rect(world, "Panel", canvas, {.position = {0, 20}, .size = {960, 1400}});
    AddSliced(panel, "panel");
    auto* title = AddLabel(world, panel, "Sweet Orders", Anchor::TopCentre, {0, -100}, {860, 110}, 92, kPink);
    title->SetEffect(fe::Text::Effect::Shadow, {0.86f, 0.35f, 0.52f, 0.45f}, 5);
    AddLabel(world, panel, "LEVEL " + fe::NumberFormat::TwoDigits(7), Anchor::TopCentre, {0, -190}, {600, 70},
             48, kInk);
    AddSlider(world, panel);
    AddList(world, panel, coins);

    auto* bottom = fe::ui::Rect(world, "Buttons", canvas,
                                {.anchor = Anchor::BottomCentre, .position = {0, 150}, .size = {1000, 160}});
    auto* bottomLayout = bottom->gameObject()->AddComponent<fe::HorizontalLayoutGroup>();
    bottomLayout->SetSpacing(40);
    bottomLayout->SetChildAlignment(fe::ChildAlignment::MiddleCenter);
    AddButton(world, bottom, "SHARE", "share", 0, {440, 150})->onClick.Subscribe([stars] { stars->Add(1); });
    // The arrow is turned by -90 degrees to serve as the play sign.
    AddButton(world, bottom, "PLAY", "arrow", -90, {440, 150})->onClick.Subscribe([coins] {
        coins->Add(100);
    });
}

} // namespace frostova
