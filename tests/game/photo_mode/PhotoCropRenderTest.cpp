// The square photo of a real capture on a GL context: exactly the screen's pixels of that square, and
// upright once it is an image (what is up and left in the view is up and left in the photo).

#include "engine/render/OffscreenFixture.h"

#include "game/photo_mode/SpriteCrop.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureImage.h"

#include <gtest/gtest.h>

using namespace frostova;

namespace {

class PhotoCropRender : public fe::testing::OffscreenFixture {
protected:
    PhotoCropRender() { size = {60, 100}; }

    void AddBox(glm::vec4 color, glm::vec3 at) {
        auto material = std::make_shared<fe::Material>(fe::testing::FlatColorMaterialShader(), "flat");
        material->SetColor(color);
        auto* box = world->CreateObject("Box");
        box->transform()->SetPosition(at);
        box->AddComponent<fe::MeshRenderer>(fe::MeshFactory::Box({0.8f, 0.8f, 0.8f}), std::move(material));
    }
    // Mean position of the pixels of one colour in a top-first image, as fractions of its size.
    static glm::vec2 Where(const fe::PixelImage& image, glm::ivec3 colour) {
        glm::dvec2 sum{0.0};
        int count = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
                if (p[0] == colour.r && p[1] == colour.g && p[2] == colour.b) {
                    sum += glm::dvec2(x, y);
                    ++count;
                }
            }
        EXPECT_GT(count, 10);
        return count ? glm::vec2(sum / static_cast<double>(count)) / static_cast<float>(image.width)
                     : glm::vec2(-1.0f);
    }
};

TEST_F(PhotoCropRender, ThePhotoIsTheScreensSquareUpright) {
    AddBox({1, 0, 0, 1}, {-1.0f, 1.3f, 0.0f}); // up and left inside the square
    AddBox({0, 0, 1, 1}, {1.0f, -0.6f, 0.0f}); // down and right
    auto* capture = world->CreateObject("Capture")->AddComponent<fe::ScreenCapture>();
    std::shared_ptr<fe::Sprite> shot;
    capture->CaptureScreenAsSprite([&](std::shared_ptr<fe::Sprite> s) { shot = std::move(s); });
    std::vector<std::uint8_t> screen = Render();
    for (int frame = 0; frame < 3 && !shot; ++frame)
        Render();
    ASSERT_TRUE(shot);

    std::shared_ptr<fe::Sprite> photo = SpriteCrop::Crop(*shot);
    ASSERT_TRUE(photo);
    const SpriteCrop::Square square = SpriteCrop::SquareOf(size.x, size.y);
    ASSERT_EQ(square, (SpriteCrop::Square{0, 28, 60}));
    ASSERT_EQ(photo->texture->Width(), 60);
    ASSERT_EQ(photo->texture->Height(), 60);
    const auto row = static_cast<std::size_t>(size.x) * 4;
    const std::vector<std::uint8_t> expected(screen.begin() + static_cast<std::ptrdiff_t>(square.y * row),
                                             screen.begin() +
                                                 static_cast<std::ptrdiff_t>((square.y + 60) * row));
    EXPECT_EQ(photo->texture->Pixels(), expected) << "the screen's rows 28 to 87, pixel for pixel";

    std::shared_ptr<fe::PixelImage> image = fe::TextureImage::Read(*photo->texture);
    ASSERT_TRUE(image);
    glm::vec2 red = Where(*image, {255, 0, 0}), blue = Where(*image, {0, 0, 255});
    EXPECT_LT(red.x, 0.5f);
    EXPECT_LT(red.y, 0.5f) << "up in the view, up in the photo";
    EXPECT_GT(blue.x, 0.5f);
    EXPECT_GT(blue.y, 0.5f);
}

} // namespace
