// The square photo cut from a capture: where the square lies for tall, wide and square captures, and
// that the cut copies exactly that block into a new texture, leaving the capture as it was.

#include "game/photo_mode/SpriteCrop.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

using namespace frostova;

namespace {

// The side of the square is the shorter dimension. A tall capture puts the spare height divided by
// 1.45 under the square, rounded to the nearest pixel. A wide one puts half the spare width to its
// left, rounded down.
TEST(SpriteCrop, TheSquareSitsAboveTheMiddleOfATallCaptureAndInTheMiddleOfAWideOne) {
    struct Row {
        int width, height;
        SpriteCrop::Square square;
    };
    // Each square is x, y and side, with y counted up from the bottom row. At 1080 x 1920 the
    // spare height is 840: 579 pixels stay below the square and 261 above it, which is why it sits
    // higher than the middle.
    const Row rows[] = {
        {1080, 1920, {0, 579, 1080}}, // 840 / 1.45 = 579.3
        {1920, 1080, {420, 0, 1080}},
        {1080, 1080, {0, 0, 1080}},
        {1080, 2400, {0, 910, 1080}}, // 1320 / 1.45 = 910.3
        {1170, 2532, {0, 939, 1170}}, // 1362 / 1.45 = 939.3
        {108, 192, {0, 58, 108}},     // 84 / 1.45 = 57.9: nearest, not truncated
        {1921, 1080, {420, 0, 1080}}, // 841 / 2 truncated
        {3, 1, {1, 0, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
        EXPECT_EQ(SpriteCrop::SquareOf(row.width, row.height), row.square);
    }
}

// Each pixel tells where it came from: red x, green y (bottom row 0), blue the source's mark.
std::shared_ptr<fe::Texture> Numbered(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // A coordinate has to fit in one byte to stay unique, so the source may be at most 256
            // pixels a side. The largest used here is 90.
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = 7;
            p[3] = 255;
        }
    return fe::Texture::FromPixels(width, height, std::move(rgba));
}

TEST(SpriteCrop, CopiesTheBlockRowForRowIntoANewTextureAndLeavesTheCaptureAlone) {
    // The tall size gives the square {0, 34, 40} (50 / 1.45 = 34.5, just under the half) and the
    // wide one {25, 0, 40}, so each axis gets a turn with a non-zero offset.
    for (glm::ivec2 size : {glm::ivec2{40, 90}, glm::ivec2{90, 40}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        auto capture = fe::Sprite::FromTexture(Numbered(size.x, size.y), glm::vec2(size));
        // Held by value, so the comparison after the crop is against the bytes as they were before
        // it.
        const std::vector<std::uint8_t> before = capture->texture->Pixels();
        const SpriteCrop::Square square = SpriteCrop::SquareOf(size.x, size.y);

        std::shared_ptr<fe::Sprite> photo = SpriteCrop::Crop(*capture);
        ASSERT_TRUE(photo && photo->texture);
        EXPECT_NE(photo->texture, capture->texture);
        EXPECT_EQ(photo->texture->Width(), 40);
        EXPECT_EQ(photo->texture->Height(), 40);
        EXPECT_EQ(photo->size, glm::vec2(40.0f));
        EXPECT_EQ(photo->uvRect, glm::vec4(0, 0, 1, 1));
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                // GetPixel returns channels from 0 to 1. Scaling by 255 gives back the stored
                // byte, and the 0.01 tolerance takes up float rounding while still telling
                // neighbouring pixels apart.
                glm::vec4 got = photo->texture->GetPixel(x, y) * 255.0f;
                ASSERT_NEAR(got.r, square.x + x, 0.01) << x << "," << y;
                ASSERT_NEAR(got.g, square.y + y, 0.01) << x << "," << y;
            }
        EXPECT_EQ(capture->texture->Pixels(), before);
    }
}

TEST(SpriteCrop, ACaptureWithoutPixelsGivesNoPhotoAndSaysSo) {
    fe::LogCapture log;
    auto gpuOnly = fe::Sprite::FromTexture(std::make_shared<fe::Texture>(16, 32), {16.0f, 32.0f});
    EXPECT_EQ(SpriteCrop::Crop(*gpuOnly), nullptr);
    EXPECT_TRUE(log.Contains("photo crop"));
}

} // namespace
