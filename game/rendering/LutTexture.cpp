/*
 * Turns a lookup strip image into a texture ready for sampling. Load reads and checks a file, then
 * hands the pixels to FromImage, which reorders the rows and sets the sampling state.
 */
#include "game/rendering/LutTexture.h"

#include "engine/platform/Png.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace frostova {

std::shared_ptr<fe::Texture> LutTexture::Load(const std::filesystem::path& path) {
    std::string error;
    auto image = fe::Png::Read(path, error);
    if (!image) throw std::runtime_error("cannot read the lookup table " + path.string() + ": " + error);
    // Only this path checks the size; FromImage takes the image's own width and height.
    if (image->width != Size * Size || image->height != Size)
        throw std::runtime_error("lookup table " + path.string() + " is " + std::to_string(image->width) +
                                 "x" + std::to_string(image->height) + ", expected a 1024x32 strip");
    return FromImage(*image);
}

std::shared_ptr<fe::Texture> LutTexture::FromImage(const fe::PixelImage& image) {
    std::vector<std::uint8_t> rgba(image.rgba.size());
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    // For 32 rows, y 0 copies source row 31 and y 31 copies source row 0.
    for (int y = 0; y < image.height; ++y) // textures keep the bottom row first
        std::copy_n(image.rgba.begin() + static_cast<std::ptrdiff_t>((image.height - 1 - y) * row), row,
                    rgba.begin() + static_cast<std::ptrdiff_t>(y * row));
    auto texture = fe::Texture::FromPixels(image.width, image.height, std::move(rgba));
    texture->filter = fe::FilterMode::Bilinear;
    // Keeps a lookup at the lowest or highest colour from blending with the strip's opposite edge.
    texture->wrap = fe::WrapMode::Clamp;
    texture->mipmaps = false;
    return texture;
}

} // namespace frostova
