/*
 * Copies a texture's CPU pixels into a new image, reversing the row order and, unless told
 * otherwise, forcing alpha to full. The other overloads and CenteredSquare work out a pixel
 * rectangle; the rectangle overload does the clipping and the copying, and returns null with a log
 * entry when there is nothing to copy.
 */
#include "engine/render/TextureImage.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace fe {

std::shared_ptr<PixelImage> TextureImage::Read(const Texture& texture, bool opaque) {
    return Read(texture, glm::ivec4(0, 0, texture.Width(), texture.Height()), opaque);
}

std::shared_ptr<PixelImage> TextureImage::Read(const Texture& texture, const glm::ivec4& rect, bool opaque) {
    // The copy below steps four bytes per pixel, so no other format can be read.
    if (!texture.HasPixels() || texture.Format() != TextureFormat::RGBA8) {
        Log::Error("texture to image: the {}x{} texture has no RGBA8 pixels in main memory", texture.Width(),
                   texture.Height());
        return nullptr;
    }
    // Both edges are clamped, not the size, so an overhanging part is cut off: x = -10 with width
    // 30 gives columns 0 to 19.
    int x0 = std::clamp(rect.x, 0, texture.Width()), y0 = std::clamp(rect.y, 0, texture.Height());
    int x1 = std::clamp(rect.x + rect.z, 0, texture.Width()),
        y1 = std::clamp(rect.y + rect.w, 0, texture.Height());
    if (x1 <= x0 || y1 <= y0) {
        Log::Error("texture to image: rectangle ({}, {}, {}x{}) lies outside the {}x{} texture", rect.x,
                   rect.y, rect.z, rect.w, texture.Width(), texture.Height());
        return nullptr;
    }
    auto image = std::make_shared<PixelImage>();
    image->width = x1 - x0;
    image->height = y1 - y0;
    image->rgba.resize(static_cast<std::size_t>(image->width) * image->height * 4);
    image->version = 1;
    const std::size_t row = static_cast<std::size_t>(image->width) * 4;
    const std::uint8_t* source = texture.Pixels().data();
    // For a rectangle at y = 2 with height 3, y1 is 5 and image row 0 comes from texture row 4.
    for (int y = 0; y < image->height; ++y) { // the image's top row is the rectangle's highest
        const std::uint8_t* from =
            source +
            (static_cast<std::size_t>(y1 - 1 - y) * texture.Width() + static_cast<std::size_t>(x0)) * 4;
        std::copy_n(from, row, image->rgba.data() + static_cast<std::size_t>(y) * row);
    }
    if (opaque)
        for (std::size_t i = 3; i < image->rgba.size(); i += 4)
            image->rgba[i] = 255;
    return image;
}

std::shared_ptr<PixelImage> TextureImage::Read(const Sprite& sprite, bool opaque) {
    if (!sprite.texture) {
        Log::Error("texture to image: the sprite has no texture");
        return nullptr;
    }
    // The sprite's uv rectangle is a fraction of the texture from its top-left; pixels count from the bottom.
    const float w = static_cast<float>(sprite.texture->Width()),
                h = static_cast<float>(sprite.texture->Height());
    const glm::vec4 uv = sprite.uvRect;
    // With h = 100, uv.y = 0.1 and uv.w = 0.3, the part from 10 to 40 rows below the top starts 60
    // rows above the bottom and is 30 high. Rounding afterwards keeps float error from costing a
    // pixel, as truncation could.
    glm::vec4 r{uv.x * w, (1.0f - uv.y - uv.w) * h, uv.z * w, uv.w * h};
    return Read(*sprite.texture,
                glm::ivec4(std::lround(r.x), std::lround(r.y), std::lround(r.z), std::lround(r.w)), opaque);
}

std::shared_ptr<PixelImage> TextureImage::CenteredSquare(const Texture& texture, int side, bool opaque) {
    // A side of 2000 on a 1920x1080 texture becomes 1080, placed at (420, 0). A side of zero or
    // less leaves an empty rectangle, for which Read returns null.
    side = std::min({side, texture.Width(), texture.Height()});
    return Read(texture, glm::ivec4((texture.Width() - side) / 2, (texture.Height() - side) / 2, side, side),
                opaque);
}

} // namespace fe
