// The scene drawn at half the window's size on a real GL context: the interface over it stays at full
// resolution, and photos and full-scale redraws come out as a full-scale frame would.

#include "engine/render/OffscreenFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace fe {
namespace {

constexpr int kBackground = 26; // 0.1 of 255, the fixture camera's background

class RenderScale : public testing::OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        // A white box in the lower half of the screen, the interface's panel in the upper half.
        auto material = std::make_shared<Material>(testing::FlatColorMaterialShader(), "white");
        auto* box = world->CreateObject("Box");
        box->transform()->SetPosition({0.0f, -1.5f, 0.0f});
        box->AddComponent<MeshRenderer>(MeshFactory::Box({2.0f, 2.0f, 0.1f}), material);
        canvas = world->CreateObject<RectTransform>("Canvas");
        const float pixel = 1.0f / canvas->AddComponent<Canvas>()->ScaleFactorFor(glm::vec2(size));
        auto* rect = static_cast<RectTransform*>(
            world->CreateObject<RectTransform>("Panel", canvas->transform())->transform());
        rect->SetSizeDelta(glm::vec2(21.0f, 13.0f) * pixel);
        rect->SetAnchoredPosition(glm::vec2(0.5f, 25.0f) * pixel);
        rect->gameObject()->AddComponent<Image>()->SetColor({0.2f, 0.4f, 0.8f, 1.0f});
    }
    GameObject* canvas = nullptr;

    // A photo of the screen's camera, as the shutter takes it (it lands within a few frames).
    std::shared_ptr<Texture> TakePhoto() {
        if (!capture) capture = world->CreateObject("Capture")->AddComponent<ScreenCapture>();
        std::shared_ptr<Texture> photo;
        capture->CaptureScreenAsTexture([&](std::shared_ptr<Texture> t) { photo = std::move(t); });
        for (int frame = 0; frame < 4 && !photo; ++frame)
            Render();
        return photo;
    }
    ScreenCapture* capture = nullptr;

    // Pixels that are neither the background nor the box: an edge smoothed by scaling.
    static int SoftPixels(const std::vector<std::uint8_t>& px) {
        int soft = 0;
        for (std::size_t i = 0; i < px.size(); i += 4)
            if (px[i] == px[i + 2] && px[i] > kBackground + 20 && px[i] < 235) ++soft; // grey only
        return soft;
    }
    std::vector<std::uint8_t> Rows(const std::vector<std::uint8_t>& px, int from) const {
        return {px.begin() + static_cast<std::ptrdiff_t>(from) * size.x * 4, px.end()};
    }
};

TEST_F(RenderScale, TheInterfaceStaysSharpOverAHalfScaleScene) {
    auto full = Render();
    system->SetRenderScale(0.5f);
    auto half = Render();
    EXPECT_EQ(SoftPixels(full), 0);
    EXPECT_GT(SoftPixels(half), 4) << "the box's edges come from a half-size image";
    // The panel and the flat background around it: the same pixels as at full scale.
    const int panelArea = size.y / 2 + 8;
    EXPECT_EQ(Rows(half, panelArea), Rows(full, panelArea));
    ExpectColor(Pixel(half, size.x / 2, size.y / 2 + 25), {0.2f, 0.4f, 0.8f}, 1);
}

TEST_F(RenderScale, PhotosAndFullScaleRedrawsAtHalfScaleAreFullScaleFrames) {
    auto fullPhoto = TakePhoto();
    auto full = Render();
    system->SetRenderScale(0.5f);
    auto halfPhoto = TakePhoto();
    ASSERT_TRUE(fullPhoto && halfPhoto);
    EXPECT_EQ(glm::ivec2(halfPhoto->Width(), halfPhoto->Height()), size);
    EXPECT_TRUE(halfPhoto->Pixels() == fullPhoto->Pixels());

    ASSERT_NE(Render(), full); // drawn at half scale
    const double time = world->FrameClock().time;
    system->RenderFullScale();
    EXPECT_EQ(system->ReadScreen(), full);
    EXPECT_EQ(world->FrameClock().time, time) << "a redraw, not a game step";
}

TEST_F(RenderScale, AnOpaquePageOverTheScreenLeavesTheSceneUndrawnButNotItsPhotos) {
    auto& backend = static_cast<gl::GlBackend&>(*system->Backend());
    auto open = TakePhoto();
    Render();
    EXPECT_GT(backend.DrawCalls(), 0);

    auto* page = static_cast<RectTransform*>(
        world->CreateObject<RectTransform>("Page", canvas->transform())->transform());
    page->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    page->SetSizeDelta({0.0f, 0.0f});
    page->gameObject()->AddComponent<Image>()->SetColor({0.8f, 0.6f, 0.4f, 1.0f});
    Render();
    auto covered = Render(); // the backend counts the frame before
    EXPECT_EQ(backend.DrawCalls(), 0) << "nothing of the scene shows";
    for (std::size_t i = 0; i < covered.size(); i += 4)
        ASSERT_EQ(covered[i], 204) << "the page everywhere";
    auto photo = TakePhoto();
    ASSERT_TRUE(open && photo);
    EXPECT_TRUE(photo->Pixels() == open->Pixels()) << "a photo still sees the scene";
}

TEST_F(RenderScale, ACameraDrawingIntoItsOwnTextureKeepsItsSize) {
    camera->targetTexture = std::make_shared<RenderTarget>(RenderTextureDescriptor{40, 30});
    RenderingData data = system->BuildRenderingData(camera, 0.5f);
    EXPECT_EQ(glm::ivec2(data.cameraTargetDescriptor.width, data.cameraTargetDescriptor.height),
              glm::ivec2(40, 30));
    EXPECT_EQ(data.renderScale, 1.0f);
}

} // namespace
} // namespace fe
