// From a real offscreen capture to a PNG file: the centred square, the right way up, every pixel kept.

#include "OffscreenFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Png.h"
#include "engine/platform/PngEncoder.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureImage.h"

#include <filesystem>
#include <unistd.h>

using namespace fe;

namespace {

class PhotoImage : public fe::testing::OffscreenFixture {
protected:
    void Square(glm::vec3 at, glm::vec4 color) {
        auto m = Material::Create("unlit");
        m->SetColor(color);
        auto* o = world->CreateObject("square");
        o->transform()->SetPosition(at);
        o->AddComponent<MeshRenderer>(MeshFactory::Box({1.6f, 1.6f, 0.1f}), m);
    }
    std::shared_ptr<Texture> Capture() {
        auto* capture = world->CreateObject("Capture")->AddComponent<ScreenCapture>();
        std::shared_ptr<Texture> got;
        capture->CaptureScreenAsTexture([&](std::shared_ptr<Texture> t) { got = std::move(t); });
        for (int i = 0; i < 5 && !got; ++i)
            Render();
        return got;
    }
    static glm::ivec4 At(const PixelImage& image, int x, int y) { // y from the top
        const auto* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

TEST_F(PhotoImage, CenteredSquareOfACaptureSavesAsAnUprightPng) {
    // Red top-left, green top-right, blue bottom-left, yellow bottom-right, all inside the middle square.
    Square({-0.9f, 0.9f, 0}, {1, 0, 0, 1});
    Square({0.9f, 0.9f, 0}, {0, 1, 0, 1});
    Square({-0.9f, -0.9f, 0}, {0, 0, 1, 1});
    Square({0.9f, -0.9f, 0}, {1, 1, 0, 1});
    auto texture = Capture();
    ASSERT_TRUE(texture);
    ASSERT_EQ(texture->Width(), 64);
    ASSERT_EQ(texture->Height(), 96);

    auto square = TextureImage::CenteredSquare(*texture, 48);
    ASSERT_TRUE(square);
    ASSERT_EQ(square->width, 48);
    ASSERT_EQ(square->height, 48);
    auto path = std::filesystem::temp_directory_path() / ("photo-" + std::to_string(getpid()) + ".png");
    std::optional<bool> written;
    auto& encoder = world->Service<PngEncoder>();
    encoder.SaveAsync(square, path, [&](bool ok) { written = ok; });
    encoder.WaitIdle();
    Render(); // the result comes back at the start of a frame
    ASSERT_EQ(written, std::optional<bool>(true));

    std::string error;
    auto decoded = Png::Read(path, error);
    std::filesystem::remove(path);
    ASSERT_TRUE(decoded) << error;
    ASSERT_EQ(decoded->width, 48);
    ASSERT_EQ(decoded->height, 48);
    // Row j from the top of the photo is row 24 + 47 - j of the capture, counted from the bottom.
    int mismatches = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            glm::ivec4 want(texture->GetPixel(8 + x, 24 + 47 - y) * 255.0f + 0.5f);
            want.a = 255;
            mismatches += At(*decoded, x, y) != want;
        }
    EXPECT_EQ(mismatches, 0);
    ExpectColor(At(*decoded, 12, 12), {1, 0, 0}, 1);
    ExpectColor(At(*decoded, 36, 12), {0, 1, 0}, 1);
    ExpectColor(At(*decoded, 12, 36), {0, 0, 1}, 1);
    ExpectColor(At(*decoded, 36, 36), {1, 1, 0}, 1);
}

TEST(TextureImageCases, RectanglesAreClippedAndTheUnreadableRefused) {
    // 3 x 2, bottom row first: every pixel's red is its index.
    std::vector<std::uint8_t> px;
    for (int i = 0; i < 6; ++i)
        px.insert(px.end(), {static_cast<std::uint8_t>(i), 0, 0, 100});
    auto texture = Texture::FromPixels(3, 2, px);
    struct Case {
        glm::ivec4 rect;
        std::vector<int> reds; // top row first
    };
    const Case cases[] = {
        {{0, 0, 3, 2}, {3, 4, 5, 0, 1, 2}},
        {{1, 0, 2, 1}, {1, 2}},
        {{2, 1, 5, 5}, {5}},      // clipped to the texture
        {{-1, -1, 2, 3}, {3, 0}}, // clipped at the origin too
    };
    for (const auto& c : cases) {
        auto image = TextureImage::Read(*texture, c.rect, false);
        ASSERT_TRUE(image);
        std::vector<int> reds;
        for (std::size_t i = 0; i < image->rgba.size(); i += 4) {
            reds.push_back(image->rgba[i]);
            EXPECT_EQ(image->rgba[i + 3], 100);
        }
        EXPECT_EQ(reds, c.reds) << c.rect.x << "," << c.rect.y;
    }
    Sprite topRight; // uv rectangle from the top-left: the top row, last two columns
    topRight.texture = texture;
    topRight.uvRect = {1.0f / 3.0f, 0.0f, 2.0f / 3.0f, 0.5f};
    EXPECT_EQ(TextureImage::Read(topRight)->rgba,
              (std::vector<std::uint8_t>{4, 0, 0, 255, 5, 0, 0, 255})); // opaque by default
    EXPECT_EQ(TextureImage::CenteredSquare(*texture, 100)->width, 2);

    LogCapture log;
    EXPECT_FALSE(TextureImage::Read(*texture, glm::ivec4(5, 5, 2, 2)));
    EXPECT_FALSE(TextureImage::Read(Texture(4, 4)));
    EXPECT_TRUE(log.Contains("no RGBA8 pixels"));
}

} // namespace
