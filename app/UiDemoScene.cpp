#include "app/UiDemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SvgDocument.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <cmath>
#include <memory>
#include <string>

namespace frostova {

namespace {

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

std::shared_ptr<fe::Sprite> SpriteFromSvg(const char* svg, const std::string& name, glm::vec4 border = {}) {
    auto sprite = std::make_shared<fe::Sprite>();
    sprite->svg = fe::SvgDocument::FromText(svg, name);
    sprite->size = sprite->svg->IntrinsicSize();
    sprite->border = border;
    return sprite;
}

fe::RectTransform* MakeRect(fe::World& world, const std::string& name, fe::Transform* parent,
                            glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto* rect =
        static_cast<fe::RectTransform*>(world.CreateObject<fe::RectTransform>(name, parent)->transform());
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

fe::Image* AddSliced(fe::RectTransform* rect, const std::string& sprite, glm::vec4 color = kWhite) {
    auto* image = rect->gameObject()->AddComponent<fe::Image>();
    image->SetSprite(fe::SpriteLibrary::Current().Get(sprite));
    image->SetType(fe::Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

fe::Image* AddIcon(fe::World& world, fe::Transform* parent, const std::string& sprite, glm::vec2 anchor,
                   glm::vec2 position, float size) {
    auto* image = MakeRect(world, sprite, parent, anchor, position, {size, size})
                      ->gameObject()
                      ->AddComponent<fe::Image>();
    image->SetSprite(fe::SpriteLibrary::Current().Get(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false); // presses go to the button behind
    return image;
}

fe::Text* AddLabel(fe::World& world, fe::Transform* parent, const std::string& text, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size, float fontSize, glm::vec4 color,
                   fe::Text::HorizontalAlign align = fe::Text::HorizontalAlign::Center) {
    auto* label =
        MakeRect(world, "Label", parent, anchor, position, size)->gameObject()->AddComponent<fe::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetWrap(false);
    label->SetAlignment(align, fe::Text::VerticalAlign::Middle);
    return label;
}

// A number shown in a pill with its icon; buttons add to it.
struct Counter {
    long long value = 0;
    fe::Ref<fe::Text> label;
    void Add(long long amount) {
        value += amount;
        if (label) label->SetText(fe::NumberFormat::N0(static_cast<std::int64_t>(value)));
    }
};

std::shared_ptr<Counter> AddCounter(fe::World& world, fe::Transform* parent, const std::string& icon,
                                    long long start, float width) {
    auto* pill = MakeRect(world, icon + "Counter", parent, {0, 1}, {0, 0}, {width, 112});
    AddSliced(pill, "panel");
    AddIcon(world, pill, icon, {0, 0.5f}, {64, 2}, 84);
    auto counter = std::make_shared<Counter>();
    counter->label = AddLabel(world, pill, "", {0.5f, 0.5f}, {44, 2}, {width - 140, 100}, 60, kInk);
    counter->Add(start);
    return counter;
}

fe::Button* AddButton(fe::World& world, fe::Transform* parent, const std::string& caption,
                      const std::string& icon, float iconAngle, glm::vec2 size) {
    auto* rect = MakeRect(world, caption, parent, {0, 1}, {0, 0}, size);
    auto* button = rect->gameObject()->AddComponent<fe::Button>();
    button->SetTargetGraphic(AddSliced(rect, "button"));
    AddIcon(world, rect, icon, {0, 0.5f}, {80, 6}, 76)->transform()->SetLocalEulerAngles({0, 0, iconAngle});
    auto* label =
        AddLabel(world, rect, caption, {0.5f, 0.5f}, {36, 6}, {size.x - 150, size.y - 30}, 62, kWhite);
    label->SetEffect(fe::Text::Effect::Outline, {0.86f, 0.30f, 0.48f, 1.0f}, 3);
    return button;
}

void AddBackdrop(fe::World& world, fe::Transform* canvas) {
    auto* rect = MakeRect(world, "Backdrop", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect->Stretch();
    auto* image = rect->gameObject()->AddComponent<fe::Image>();
    image->SetSprite(SpriteFromSvg(kBackdropSvg, "backdrop"));
    image->SetRaycastTarget(false);
}

// One row of the list: rank, name, prize; pressing it pays the prize.
void AddRow(fe::World& world, fe::Transform* content, int index, const std::shared_ptr<Counter>& coins) {
    static const char* names[] = {"Strawberry Swirl", "Lemon Cloud", "Mint Dream",    "Blueberry Bliss",
                                  "Peach Melba",      "Choco Frost", "Vanilla Sky",   "Cherry Pop",
                                  "Caramel Crown",    "Berry Tower", "Pistachio Pie", "Rose Velvet"};
    long long prize = 250LL * (index + 1) * (index + 1);
    auto* row = MakeRect(world, "Row", content, {0, 1}, {0, 0}, {0, 124});
    auto* back = AddSliced(row, "panel", index % 2 ? glm::vec4(1.0f, 0.93f, 0.96f, 1) : kWhite);
    auto* button = row->gameObject()->AddComponent<fe::Button>();
    button->SetTargetGraphic(back);
    button->onClick.Subscribe([coins, prize] { coins->Add(prize); });
    AddLabel(world, row, fe::NumberFormat::TwoDigits(index + 1), {0, 0.5f}, {72, 2}, {90, 90}, 54, kPink);
    AddLabel(world, row, names[index % std::size(names)], {0, 0.5f}, {360, 2}, {400, 90}, 44, kInk,
             fe::Text::HorizontalAlign::Left);
    AddIcon(world, row, "coin", {1, 0.5f}, {-250, 2}, 64);
    AddLabel(world, row, fe::NumberFormat::N0(static_cast<std::int64_t>(prize)), {1, 0.5f}, {-120, 2},
             {200, 90}, 44, kInk, fe::Text::HorizontalAlign::Right);
}

void AddSlider(fe::World& world, fe::Transform* panel) {
    AddLabel(world, panel, "Frosting", {0, 1}, {190, -290}, {260, 80}, 48, kInk,
             fe::Text::HorizontalAlign::Left);
    auto pill = SpriteFromSvg(kPillSvg, "pill", {24, 24, 24, 24});
    auto* bar = MakeRect(world, "Slider", panel, {0.5f, 1}, {70, -290}, {440, 48});
    auto* track = bar->gameObject()->AddComponent<fe::Image>();
    track->SetSprite(pill);
    track->SetType(fe::Image::Type::Sliced);
    track->SetColor({0.93f, 0.86f, 0.95f, 1});
    auto* area = MakeRect(world, "FillArea", bar, {0.5f, 0.5f}, {0, 0}, {0, 0});
    area->Stretch({6, 6, 6, 6});
    auto* fill = MakeRect(world, "Fill", area, {0, 0}, {0, 0}, {0, 0});
    auto* fillImage = fill->gameObject()->AddComponent<fe::Image>();
    fillImage->SetSprite(pill);
    fillImage->SetType(fe::Image::Type::Sliced);
    fillImage->SetColor({0.45f, 0.84f, 0.74f, 1});
    fe::Ref<fe::Text> percent = AddLabel(world, panel, "", {1, 1}, {-110, -290}, {150, 80}, 48, kPink,
                                         fe::Text::HorizontalAlign::Right);
    auto* slider = bar->gameObject()->AddComponent<fe::Slider>();
    slider->SetFillRect(fill);
    slider->SetInteractable(true);
    slider->onValueChanged.Subscribe([percent](float v) {
        if (percent) percent->SetText(std::to_string(static_cast<int>(std::lround(v * 100))) + "%");
    });
    slider->SetValue(0.62f);
}

void AddList(fe::World& world, fe::Transform* panel, const std::shared_ptr<Counter>& coins) {
    auto* view = MakeRect(world, "List", panel, {0.5f, 0}, {0, 540}, {860, 960});
    view->gameObject()->AddComponent<fe::Image>()->SetColor({0.97f, 0.92f, 0.96f, 1});
    view->gameObject()->AddComponent<fe::Mask>();
    auto* scroll = view->gameObject()->AddComponent<fe::ScrollRect>();
    auto* content = MakeRect(world, "Content", view, {0, 1}, {0, 0}, {0, 0});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    auto* layout = content->gameObject()->AddComponent<fe::VerticalLayoutGroup>();
    layout->SetSpacing(14);
    layout->SetPadding({18, 18, 18, 18});
    layout->SetFitContent(true);
    layout->SetControlCrossSize(true);
    for (int i = 0; i < 24; ++i)
        AddRow(world, content, i, coins);
    scroll->SetContent(content);
}

} // namespace

void BuildUiDemoScene(fe::World& world) {
    world.FrameClock().targetFrameRate = 60;
    auto* root = world.CreateObject<fe::RectTransform>("Canvas");
    root->AddComponent<fe::Canvas>();
    fe::Transform* canvas = root->transform();
    AddBackdrop(world, canvas);

    auto* top = MakeRect(world, "TopBar", canvas, {0.5f, 1}, {0, -110}, {1000, 130});
    auto* topLayout = top->gameObject()->AddComponent<fe::HorizontalLayoutGroup>();
    topLayout->SetSpacing(36);
    topLayout->SetChildAlignment(fe::ChildAlignment::MiddleCenter);
    auto coins = AddCounter(world, top, "coin", 12450, 400);
    auto stars = AddCounter(world, top, "star", 1234567, 440);

    auto* panel = MakeRect(world, "Panel", canvas, {0.5f, 0.5f}, {0, 20}, {960, 1400});
    AddSliced(panel, "panel");
    auto* title = AddLabel(world, panel, "Sweet Orders", {0.5f, 1}, {0, -100}, {860, 110}, 92, kPink);
    title->SetEffect(fe::Text::Effect::Shadow, {0.86f, 0.35f, 0.52f, 0.45f}, 5);
    AddLabel(world, panel, "LEVEL " + fe::NumberFormat::TwoDigits(7), {0.5f, 1}, {0, -190}, {600, 70}, 48,
             kInk);
    AddSlider(world, panel);
    AddList(world, panel, coins);

    auto* bottom = MakeRect(world, "Buttons", canvas, {0.5f, 0}, {0, 150}, {1000, 160});
    auto* bottomLayout = bottom->gameObject()->AddComponent<fe::HorizontalLayoutGroup>();
    bottomLayout->SetSpacing(40);
    bottomLayout->SetChildAlignment(fe::ChildAlignment::MiddleCenter);
    AddButton(world, bottom, "SHARE", "share", 0, {440, 150})->onClick.Subscribe([stars] { stars->Add(1); });
    AddButton(world, bottom, "PLAY", "arrow", -90, {440, 150})->onClick.Subscribe([coins] {
        coins->Add(100);
    });
}

} // namespace frostova
