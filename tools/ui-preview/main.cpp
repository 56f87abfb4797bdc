// ui-preview: builds the UI demo screen (or one icon) headless, draws the overlay draw list with
// the software overlay raster and writes a PNG, so UI art and layout can be looked at without a GPU.

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/Png.h"
#include "engine/render/Overlay.h"
#include "engine/render/OverlayRaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>

using namespace fe;

namespace {

// --- the demo screen

namespace Anchor = ui::Anchor;

// Fills `world` with the demo and returns the scroll view, because its position can be set only
// after a step has laid out the content.
ScrollRect* BuildDemo(World& world) {
    Transform* canvas = ui::Canvas(world, "Canvas");
    const glm::vec4 ink{0.42f, 0.25f, 0.38f, 1};

    // Top bar: coins and hearts with grouped numbers.
    auto* bar = ui::Rect(world, "bar", canvas,
                         {.anchor = Anchor::TopCentre, .position = {0, -110}, .size = {1000, 140}});
    // The pills carry no position of their own; the group sets them in a row. Two of 440 and a gap
    // of 40 take 920 of the 1000 units.
    auto* barLayout = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    barLayout->SetSpacing(40);
    barLayout->SetChildAlignment(ChildAlignment::MiddleCenter);
    for (auto [icon, amount] : {std::pair{"coin", 1234567LL}, std::pair{"heart", 8421LL}}) {
        auto* pill = ui::Rect(world, "pill", bar, {.anchor = Anchor::TopLeft, .size = {440, 110}});
        ui::Image(pill, {.sprite = "panel", .type = Image::Type::Sliced});
        ui::Image(ui::Rect(world, "icon", pill,
                           {.anchor = Anchor::CentreLeft, .position = {60, 0}, .size = {96, 96}}),
                  {.sprite = icon});
        ui::Label(ui::Rect(world, "amount", pill, {.position = {50, 0}, .size = {320, 100}}),
                  NumberFormat::N0(static_cast<std::int64_t>(amount)), {.fontSize = 56, .color = ink});
    }

    // Panel with title, slider and the scroll list.
    auto* panel = ui::Rect(world, "panel", canvas, {.position = {0, 40}, .size = {940, 1240}});
    ui::Image(panel, {.sprite = "panel", .type = Image::Type::Sliced});
    auto* title =
        ui::Label(ui::Rect(world, "title", panel,
                           {.anchor = Anchor::TopCentre, .position = {0, -90}, .size = {800, 110}}),
                  "LEVEL " + NumberFormat::TwoDigits(7), {.fontSize = 84, .color = {1, 0.56f, 0.69f, 1}});
    title->SetEffect(Text::Effect::Shadow, {0.88f, 0.32f, 0.5f, 0.6f}, 5);

    auto* sliderRect = ui::Rect(world, "slider", panel,
                                {.anchor = Anchor::TopCentre, .position = {0, -200}, .size = {760, 48}});
    ui::Image(sliderRect, {.color = {0.93f, 0.87f, 0.95f, 1}});
    auto* fillArea = ui::Fill(world, "fill area", sliderRect, {6, 6, 6, 6});
    // Left without a size, since its extent is the slider's to set from the value.
    auto* fill = ui::Rect(world, "fill", fillArea, {.anchor = Anchor::BottomLeft, .size = {0, 0}});
    ui::Image(fill, {.color = {0.5f, 0.86f, 0.77f, 1}});
    auto* slider = sliderRect->gameObject()->AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetValue(0.62f);

    auto* view = ui::Rect(world, "view", panel,
                          {.anchor = Anchor::BottomCentre, .position = {0, 480}, .size = {820, 900}});
    ui::Image(view, {.color = {0.98f, 0.95f, 0.97f, 1}});
    view->gameObject()->AddComponent<Mask>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // Anchored along the view's whole top edge with the pivot at the top, so it takes the view's
    // width and grows downwards. Its zero height is filled in by the grid's fit to content.
    auto* content = ui::Rect(world, "content", view,
                             {.anchor = Anchor::TopLeft,
                              .anchorMax = Anchor::TopRight,
                              .pivot = Anchor::TopCentre,
                              .size = {0, 0}});
    // Three cells of 240 with two gaps of 24 need 768 of the 780 units left inside the padding, so
    // a fourth does not fit. The 15 icons make five rows, 1336 units with gaps and padding,
    // against a view of 900; that leaves 436 to scroll.
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({240, 240});
    grid->SetSpacing({24, 24});
    grid->SetPadding({20, 20, 20, 20});
    grid->SetFitContent(true);
    grid->SetChildAlignment(ChildAlignment::UpperCenter);
    scroll->SetContent(content);
    const char* icons[] = {"star",  "heart",     "camera", "gallery",  "settings",
                           "sound", "sound_off", "haptic", "hand",     "arrow",
                           "coin",  "back",      "share",  "download", "close"};
    for (const char* icon : icons) {
        // Each cell is named after its icon, and the art sits in a smaller child so that the panel
        // behind it shows as a frame.
        auto* cell = ui::Rect(world, icon, content, {.anchor = Anchor::TopLeft, .size = {240, 240}});
        ui::Image(cell, {.sprite = "panel", .type = Image::Type::Sliced});
        cell->gameObject()->AddComponent<Button>();
        ui::Image(ui::Rect(world, "art", cell, {.size = {150, 150}}), {.sprite = icon});
    }

    // Buttons along the bottom.
    auto* row = ui::Rect(world, "buttons", canvas,
                         {.anchor = Anchor::BottomCentre, .position = {0, 170}, .size = {1000, 170}});
    auto* rowLayout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    rowLayout->SetSpacing(40);
    rowLayout->SetChildAlignment(ChildAlignment::MiddleCenter);
    for (const char* caption : {"SHARE", "NEXT"}) {
        auto* b = ui::Rect(world, caption, row, {.anchor = Anchor::TopLeft, .size = {420, 150}});
        ui::Image(b, {.sprite = "button", .type = Image::Type::Sliced});
        b->gameObject()->AddComponent<Button>();
        auto* label = ui::Label(ui::Fill(world, "label", b, {0, 14, 0, 0}), caption, {.fontSize = 64});
        label->SetEffect(Text::Effect::Outline, {0.88f, 0.32f, 0.5f, 1}, 3);
    }
    return scroll;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the UI demo screen or one SVG icon to a PNG file"};
    std::string out = "ui-preview.png", icon;
    int width = 1080, height = 1920, iconSize = 256;
    float scrollTo = 1.0f;
    app.add_option("-o,--output", out, "PNG file to write");
    app.add_option("--width", width, "Screen width in pixels");
    app.add_option("--height", height, "Screen height in pixels");
    app.add_option("--icon", icon, "Draw only this icon of assets/ui (name without .svg)");
    app.add_option("--icon-size", iconSize, "Icon size in pixels");
    app.add_option("--scroll", scrollTo, "Scroll position of the demo list, 1 top to 0 bottom");
    CLI11_PARSE(app, argc, argv);
    try {
        World world;
        glm::vec2 screen{static_cast<float>(width), static_cast<float>(height)};
        if (!icon.empty()) {
            screen = {static_cast<float>(iconSize), static_cast<float>(iconSize)};
            RectTransform* root = ui::Canvas(world, "Canvas");
            root->gameObject()->GetComponent<Canvas>()->SetReferenceResolution(screen);
            ui::Image(ui::Rect(world, icon, root, {.size = screen}), {.sprite = icon});
            world.Service<Input>().SetScreenSize(screen);
            world.Step(0.02f);
        } else {
            ScrollRect* scroll = BuildDemo(world);
            world.Service<Input>().SetScreenSize(screen);
            world.Step(0.02f);
            scroll->SetVerticalNormalizedPosition(scrollTo);
        }
        OverlayDrawList list;
        world.Service<OverlayRegistry>().Build(list, screen);
        OverlayRaster raster(static_cast<int>(screen.x), static_cast<int>(screen.y),
                             icon.empty() ? glm::vec3(1.0f, 0.86f, 0.9f) : glm::vec3(0.35f, 0.35f, 0.4f));
        raster.Draw(list);
        std::string error;
        if (!Png::Write(out, raster.Image(), error)) {
            std::cerr << out << ": cannot write the PNG file: " << error << "\n";
            return 1;
        }
        std::cout << out << "\n";
    } catch (const std::exception& e) {
        std::cerr << "ui-preview: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
