// UI canvases drawn through the real GL backend on an offscreen context, pixels read back: text
// glyphs land inside their label, an image shows its own colours the right way up, and the screen
// starts from a clean slate every frame.

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace fe;

namespace {

// A quarter of the reference resolution: one canvas unit is a quarter pixel.
constexpr int kW = 270, kH = 480;

class UiRender : public ::testing::Test {
protected:
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<World> world;
    RectTransform* root = nullptr;

    void SetUp() override {
        window = std::make_unique<SdlWindow>(WindowSettings{"test", {kW, kH}, true, false, false});
        world = std::make_unique<World>();
        window->PumpEvents(world->Service<Input>());
        ASSERT_EQ(world->Service<Input>().ScreenSize(), glm::vec2(kW, kH));
        world->Service<RenderSystem>().SetBackend(std::make_unique<gl::GlBackend>());
        auto* canvas = world->CreateObject<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        root = static_cast<RectTransform*>(canvas->transform());
    }
    void TearDown() override {
        world.reset();
        window.reset();
    }

    void AddCamera(glm::vec4 background) {
        auto* camera = world->CreateObject("Camera")->AddComponent<Camera>();
        camera->backgroundColor = background;
    }
    template <class G>
    G* Widget(glm::vec2 position, glm::vec2 size) {
        auto* rect = static_cast<RectTransform*>(world->CreateObject<RectTransform>("w", root)->transform());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect->gameObject()->AddComponent<G>();
    }
    std::vector<std::uint8_t> Render() {
        world->Step(0.02f);
        return world->Service<RenderSystem>().ReadScreen();
    }
    // Screen pixel (origin bottom-left) of the frame read back.
    static glm::ivec3 Pixel(const std::vector<std::uint8_t>& px, int x, int y) {
        const auto* p = &px[(static_cast<std::size_t>(y) * kW + x) * 4];
        return {p[0], p[1], p[2]};
    }
    static glm::ivec4 PixelBounds(const UiRect& r) {
        return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x + r.width),
                static_cast<int>(r.y + r.height)};
    }
};

TEST_F(UiRender, TextGlyphsAndImageColoursLandWhereTheirRectanglesAre) {
    AddCamera({0.1f, 0.1f, 0.15f, 1.0f});
    auto* label = Widget<Text>({0, 400}, {900, 240});
    label->SetText("FROSTING 07");
    label->SetFontSize(120);
    label->SetColor({1, 1, 1, 1});
    label->SetWrap(false);

    // Four texels, one colour per quarter, so a flipped or mirrored upload shows.
    auto pixels = std::make_shared<PixelImage>();
    pixels->width = pixels->height = 2;
    pixels->rgba = {255, 0, 0,   255, 0,   255, 0, 255,  // top: red, green
                    0,   0, 255, 255, 255, 255, 0, 255}; // bottom: blue, yellow
    auto* image = Widget<Image>({0, -500}, {400, 400});
    image->SetSprite(Sprite::FromImage(pixels));

    auto px = Render();
    glm::ivec4 text = PixelBounds(label->Rect()->WorldRect());
    glm::ivec4 pic = PixelBounds(image->Rect()->WorldRect());
    ASSERT_GT(text.y, kH / 2); // the label sits in the upper half, the image in the lower
    ASSERT_LT(pic.w, kH / 2);

    // Glyph ink: bright pixels inside the label's rectangle, centred on it, and none elsewhere.
    int ink = 0, stray = 0;
    glm::ivec4 inkBox{kW, kH, -1, -1};
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            glm::ivec3 p = Pixel(px, x, y);
            bool bright = p.r > 200 && p.g > 200 && p.b > 200;
            bool inText = x >= text.x && x < text.z && y >= text.y && y < text.w;
            bool inPic = x >= pic.x && x < pic.z && y >= pic.y && y < pic.w;
            if (!bright || inPic) continue;
            if (!inText) {
                ++stray;
                continue;
            }
            ++ink;
            inkBox = {std::min(inkBox.x, x), std::min(inkBox.y, y), std::max(inkBox.z, x),
                      std::max(inkBox.w, y)};
        }
    }
    EXPECT_EQ(stray, 0);
    EXPECT_GT(ink, 150);
    EXPECT_GT(inkBox.z - inkBox.x, (text.z - text.x) / 2); // a whole line of letters, not a dot
    EXPECT_NEAR((inkBox.y + inkBox.w) / 2.0, (text.y + text.w) / 2.0, 6.0);
    EXPECT_NEAR((inkBox.x + inkBox.z) / 2.0, (text.x + text.z) / 2.0, 6.0);
    // Between the letters the camera's background shows through.
    glm::ivec3 gap = Pixel(px, text.x + 1, text.y + 1);
    EXPECT_LT(gap.r, 60);

    // The image: each quarter in its texel's colour, top-left red.
    int qx = (pic.z - pic.x) / 4, qy = (pic.w - pic.y) / 4;
    struct Quarter {
        int x, y;
        glm::ivec3 color;
    };
    const Quarter quarters[] = {{pic.x + qx, pic.w - qy, {255, 0, 0}},
                                {pic.z - qx, pic.w - qy, {0, 255, 0}},
                                {pic.x + qx, pic.y + qy, {0, 0, 255}},
                                {pic.z - qx, pic.y + qy, {255, 255, 0}}};
    for (const auto& q : quarters) {
        glm::ivec3 got = Pixel(px, q.x, q.y);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(got[c], q.color[c], 8) << "at " << q.x << "," << q.y << " channel " << c;
    }
}

TEST_F(UiRender, TranslucentUiWithoutACameraDoesNotBuildUpOverFrames) {
    auto* veil = Widget<Image>({0, 0}, {1080, 1920});
    veil->SetColor({1, 1, 1, 0.5f});
    for (int frame = 0; frame < 3; ++frame) {
        glm::ivec3 centre = Pixel(Render(), kW / 2, kH / 2);
        EXPECT_NEAR(centre.r, 128, 3) << "frame " << frame; // half white over a cleared black screen
    }
}

} // namespace
