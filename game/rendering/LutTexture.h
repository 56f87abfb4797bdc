#pragma once
// Colour lookup tables as textures for the post-processing feature. A table is a 1024 x 32 strip
// image (the PNGs in assets/luts, written by tools/frostova-luts): 32 squares of 32 x 32 texels, blue
// choosing the square from the left, red running right and green up within it, so the top row of the
// file holds green 1. Sampled bilinear, without mipmaps (neighbouring pixels may read far apart).

#include "engine/core/PixelImage.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <memory>

namespace frostova {

class LutTexture {
public:
    static constexpr int Size = 32; // texels per colour axis

    // Throws std::runtime_error naming the file when it cannot be read or is not a 1024 x 32 strip.
    static std::shared_ptr<fe::Texture> Load(const std::filesystem::path& path);
    // The image's first row is its top, as in the files.
    static std::shared_ptr<fe::Texture> FromImage(const fe::PixelImage& image);
};

} // namespace frostova
