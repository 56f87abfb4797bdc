// ui-preview: builds the UI demo screen (or one icon) headless, draws the overlay draw list with a
// small software rasteriser and writes a PNG, so UI art and layout can be looked at without a GPU.

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <CLI/CLI.hpp>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <iostream>

using namespace fe;

namespace {

// --- software rasteriser for the overlay list

glm::vec4 Sample(const PixelImage& img, glm::vec2 uv) {
    float fx = std::clamp(uv.x, 0.0f, 1.0f) * img.width - 0.5f;
    float fy = std::clamp(uv.y, 0.0f, 1.0f) * img.height - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, img.width - 1);
        y = std::clamp(y, 0, img.height - 1);
        const std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
        return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    };
    // Premultiply while filtering so transparent texels do not bleed their colour.
    auto pm = [](glm::vec4 c) { return glm::vec4(glm::vec3(c) * c.a, c.a); };
    glm::vec4 c = glm::mix(glm::mix(pm(at(x0, y0)), pm(at(x0 + 1, y0)), tx),
                           glm::mix(pm(at(x0, y0 + 1)), pm(at(x0 + 1, y0 + 1)), tx), ty);
    return c.a > 0 ? glm::vec4(glm::vec3(c) / c.a, c.a) : glm::vec4(0);
}

void Rasterise(const OverlayDrawList& list, int w, int h, std::vector<glm::vec3>& pixels) {
    for (const auto& cmd : list.commands) {
        glm::ivec4 clip = cmd.clip.value_or(glm::ivec4(0, 0, w, h));
        for (std::uint32_t i = cmd.firstIndex; i + 2 < cmd.firstIndex + cmd.indexCount; i += 3) {
            const OverlayVertex* v[3] = {&list.vertices[list.indices[i]], &list.vertices[list.indices[i + 1]],
                                         &list.vertices[list.indices[i + 2]]};
            glm::vec2 a = v[0]->position, b = v[1]->position, c = v[2]->position;
            float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            if (std::abs(area) < 1e-8f) continue;
            int x0 = std::max({0, clip.x, static_cast<int>(std::floor(std::min({a.x, b.x, c.x})))});
            int x1 = std::min({w, clip.x + clip.z, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x})))});
            int y0 = std::max({0, clip.y, static_cast<int>(std::floor(std::min({a.y, b.y, c.y})))});
            int y1 = std::min({h, clip.y + clip.w, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y})))});
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    glm::vec2 p{x + 0.5f, y + 0.5f};
                    float w0 = ((b.x - p.x) * (c.y - p.y) - (b.y - p.y) * (c.x - p.x)) / area;
                    float w1 = ((c.x - p.x) * (a.y - p.y) - (c.y - p.y) * (a.x - p.x)) / area;
                    float w2 = 1 - w0 - w1;
                    if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                    glm::vec2 uv = v[0]->uv * w0 + v[1]->uv * w1 + v[2]->uv * w2;
                    glm::vec4 color = v[0]->color * w0 + v[1]->color * w1 + v[2]->color * w2;
                    if (cmd.image) color *= Sample(*cmd.image, uv);
                    glm::vec3& dst = pixels[static_cast<std::size_t>(h - 1 - y) * w + x];
                    dst = glm::vec3(color) * color.a + dst * (1 - color.a);
                }
            }
        }
    }
}

// --- the demo screen

RectTransform* MakeRect(World& world, const std::string& name, Transform* parent, glm::vec2 anchor,
                        glm::vec2 pos, glm::vec2 size) {
    auto* rect = static_cast<RectTransform*>(world.CreateObject<RectTransform>(name, parent)->transform());
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(pos);
    return rect;
}

Text* MakeLabel(World& world, Transform* parent, const std::string& text, float size, glm::vec4 color) {
    auto* rect = MakeRect(world, "label", parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect->Stretch();
    auto* label = rect->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    return label;
}

ScrollRect* BuildDemo(World& world) {
    auto& sprites = world.Service<SpriteLibrary>();
    auto* root = world.CreateObject<RectTransform>("Canvas");
    root->AddComponent<Canvas>();
    Transform* canvas = root->transform();
    const glm::vec4 ink{0.42f, 0.25f, 0.38f, 1};

    // Top bar: coins and hearts with grouped numbers.
    auto* bar = MakeRect(world, "bar", canvas, {0.5f, 1}, {0, -110}, {1000, 140});
    auto* barLayout = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    barLayout->SetSpacing(40);
    barLayout->SetChildAlignment(ChildAlignment::MiddleCenter);
    for (auto [icon, amount] : {std::pair{"coin", 1234567LL}, std::pair{"heart", 8421LL}}) {
        auto* pill = MakeRect(world, "pill", bar, {0, 1}, {0, 0}, {440, 110});
        auto* bg = pill->gameObject()->AddComponent<Image>();
        bg->SetSprite(sprites.Get("panel"));
        bg->SetType(Image::Type::Sliced);
        auto* iconRect = MakeRect(world, "icon", pill, {0, 0.5f}, {60, 0}, {96, 96});
        iconRect->gameObject()->AddComponent<Image>()->SetSprite(sprites.Get(icon));
        auto* text = MakeRect(world, "amount", pill, {0.5f, 0.5f}, {50, 0}, {320, 100});
        auto* label = text->gameObject()->AddComponent<Text>();
        label->SetText(NumberFormat::N0(static_cast<std::int64_t>(amount)));
        label->SetFontSize(56);
        label->SetColor(ink);
    }

    // Panel with title, slider and the scroll list.
    auto* panel = MakeRect(world, "panel", canvas, {0.5f, 0.5f}, {0, 40}, {940, 1240});
    auto* panelImage = panel->gameObject()->AddComponent<Image>();
    panelImage->SetSprite(sprites.Get("panel"));
    panelImage->SetType(Image::Type::Sliced);
    auto* title = MakeRect(world, "title", panel, {0.5f, 1}, {0, -90}, {800, 110});
    auto* titleLabel = title->gameObject()->AddComponent<Text>();
    titleLabel->SetText("LEVEL " + NumberFormat::TwoDigits(7));
    titleLabel->SetFontSize(84);
    titleLabel->SetColor({1, 0.56f, 0.69f, 1});
    titleLabel->SetEffect(Text::Effect::Shadow, {0.88f, 0.32f, 0.5f, 0.6f}, 5);

    auto* sliderRect = MakeRect(world, "slider", panel, {0.5f, 1}, {0, -200}, {760, 48});
    auto* track = sliderRect->gameObject()->AddComponent<Image>();
    track->SetColor({0.93f, 0.87f, 0.95f, 1});
    auto* fillArea = MakeRect(world, "fill area", sliderRect, {0.5f, 0.5f}, {0, 0}, {0, 0});
    fillArea->Stretch({6, 6, 6, 6});
    auto* fill = MakeRect(world, "fill", fillArea, {0, 0}, {0, 0}, {0, 0});
    fill->gameObject()->AddComponent<Image>()->SetColor({0.5f, 0.86f, 0.77f, 1});
    auto* slider = sliderRect->gameObject()->AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetValue(0.62f);

    auto* view = MakeRect(world, "view", panel, {0.5f, 0}, {0, 480}, {820, 900});
    view->gameObject()->AddComponent<Image>()->SetColor({0.98f, 0.95f, 0.97f, 1});
    view->gameObject()->AddComponent<Mask>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    auto* content = MakeRect(world, "content", view, {0, 1}, {0, 0}, {0, 0});
    content->SetPivot({0.5f, 1});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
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
        auto* cell = MakeRect(world, icon, content, {0, 1}, {0, 0}, {240, 240});
        auto* bg = cell->gameObject()->AddComponent<Image>();
        bg->SetSprite(sprites.Get("panel"));
        bg->SetType(Image::Type::Sliced);
        cell->gameObject()->AddComponent<Button>();
        auto* art = MakeRect(world, "art", cell, {0.5f, 0.5f}, {0, 0}, {150, 150});
        art->gameObject()->AddComponent<Image>()->SetSprite(sprites.Get(icon));
    }

    // Buttons along the bottom.
    auto* row = MakeRect(world, "buttons", canvas, {0.5f, 0}, {0, 170}, {1000, 170});
    auto* rowLayout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    rowLayout->SetSpacing(40);
    rowLayout->SetChildAlignment(ChildAlignment::MiddleCenter);
    for (const char* caption : {"SHARE", "NEXT"}) {
        auto* b = MakeRect(world, caption, row, {0, 1}, {0, 0}, {420, 150});
        auto* img = b->gameObject()->AddComponent<Image>();
        img->SetSprite(sprites.Get("button"));
        img->SetType(Image::Type::Sliced);
        b->gameObject()->AddComponent<Button>();
        auto* label = MakeLabel(world, b, caption, 64, {1, 1, 1, 1});
        label->SetEffect(Text::Effect::Outline, {0.88f, 0.32f, 0.5f, 1}, 3);
        label->Rect()->Stretch({0, 14, 0, 0});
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
            auto* root = world.CreateObject<RectTransform>("Canvas");
            root->AddComponent<Canvas>()->SetReferenceResolution(screen);
            auto* art = MakeRect(world, icon, root->transform(), {0.5f, 0.5f}, {0, 0}, screen);
            art->gameObject()->AddComponent<Image>()->SetSprite(world.Service<SpriteLibrary>().Get(icon));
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
        int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
        std::vector<glm::vec3> pixels(static_cast<std::size_t>(w) * h, glm::vec3(1.0f, 0.86f, 0.9f));
        if (!icon.empty()) std::fill(pixels.begin(), pixels.end(), glm::vec3(0.35f, 0.35f, 0.4f));
        Rasterise(list, w, h, pixels);
        std::vector<std::uint8_t> rgb(pixels.size() * 3);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            for (int c = 0; c < 3; ++c)
                rgb[i * 3 + c] =
                    static_cast<std::uint8_t>(std::clamp(pixels[i][c], 0.0f, 1.0f) * 255.0f + 0.5f);
        if (!stbi_write_png(out.c_str(), w, h, 3, rgb.data(), w * 3)) {
            std::cerr << out << ": cannot write the PNG file\n";
            return 1;
        }
        std::cout << out << "\n";
    } catch (const std::exception& e) {
        std::cerr << "ui-preview: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
