#pragma once
// PNG encoding and decoding of RGBA pixel images (stb_image / stb_image_write). Pure functions, safe to
// call from worker threads; PngEncoder and ImageLoader run them off the main thread.

#include "engine/core/PixelImage.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace fe {

class Png {
public:
    // Larger images are refused rather than decoded into gigabytes of memory.
    static constexpr int maximumSide = 16384;

    // The PNG bytes, or nullopt with `error` set when the image is malformed or encoding fails.
    static std::optional<std::string> Encode(const PixelImage& image, std::string& error);
    // Any image stb reads (PNG, JPEG...) converted to 8-bit RGBA, first row at the top.
    static std::optional<PixelImage> Decode(std::span<const std::uint8_t> bytes, std::string& error);
    static std::optional<PixelImage> Read(const std::filesystem::path& path, std::string& error);
    // Encodes and replaces the file atomically.
    static bool Write(const std::filesystem::path& path, const PixelImage& image, std::string& error);
};

} // namespace fe
