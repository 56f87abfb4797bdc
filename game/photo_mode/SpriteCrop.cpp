/*
 * Works out which square of a capture to keep and copies it row by row into a new texture.
 * SquareOf does only the arithmetic, and Crop applies it to the pixels.
 */
#include "game/photo_mode/SpriteCrop.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace frostova {

// A 1920x1080 capture gives x = 420, y = 0, side 1080. A 1080x1920 one has 840 spare rows: 840 /
// 1.45 rounds to 579 below the square, leaving 261 above. Equal sides give the whole picture.
SpriteCrop::Square SpriteCrop::SquareOf(int width, int height) {
    if (height < width) return {(width - height) / 2, 0, height};
    // Nearest integer, halves to even: the default rounding mode.
    return {0, static_cast<int>(std::nearbyint(static_cast<double>(height - width) / 1.45)), width};
}

std::shared_ptr<fe::Sprite> SpriteCrop::Crop(const fe::Sprite& sprite) {
    const fe::Texture* source = sprite.texture.get();
    // The copy below counts four bytes to a pixel, so other formats are refused.
    if (!source || !source->HasPixels() || source->Format() != fe::TextureFormat::RGBA8) {
        fe::Log::Error("photo crop: the capture has no pixels to cut");
        return nullptr;
    }
    const Square square = SquareOf(source->Width(), source->Height());
    const auto side = static_cast<std::size_t>(square.side);
    const auto stride = static_cast<std::size_t>(source->Width()) * 4;
    std::vector<std::uint8_t> rgba(side * side * 4);
    const std::uint8_t* from = source->Pixels().data();
    for (std::size_t row = 0; row < side; ++row) {
        const std::uint8_t* line = from + (static_cast<std::size_t>(square.y) + row) * stride +
                                   static_cast<std::size_t>(square.x) * 4;
        std::copy_n(line, side * 4, rgba.begin() + static_cast<std::ptrdiff_t>(row * side * 4));
    }
    auto texture = fe::Texture::FromPixels(square.side, square.side, std::move(rgba));
    return fe::Sprite::FromTexture(std::move(texture), {static_cast<float>(side), static_cast<float>(side)});
}

} // namespace frostova
