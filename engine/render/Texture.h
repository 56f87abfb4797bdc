#pragma once
// An image for the GPU: made from a file (PNG/JPEG via stb_image), from pixels, or by a render target.
// Pixels kept on the CPU are RGBA8 with the first row at the bottom (y up, as the screen counts);
// changing them bumps the version and the backend uploads them again.

#include "engine/render/GpuResource.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace fe {

enum class TextureFormat { RGBA8, RGBA16F, R8, Depth24 };
enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture {
public:
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA8);

    // Throws std::runtime_error naming the file and the decoder's reason.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& path);
    // rgba: width * height * 4 bytes, first row at the bottom.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint8_t> rgba);
    static std::shared_ptr<Texture> Solid(const glm::vec4& color, int size = 1);

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFormat Format() const { return format_; }
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
    bool mipmaps = false;

    bool HasPixels() const { return !pixels_.empty(); }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    void SetPixels(std::vector<std::uint8_t> rgba);
    // x, y from the bottom-left; 0..1 channels.
    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const glm::vec4& color);
    // Pixels read back from the GPU: the CPU copy now matches, nothing to upload.
    void AdoptReadback(std::vector<std::uint8_t> rgba);

    std::uint64_t Version() const { return version_; }
    GpuSlot& Gpu() const { return gpu_; }

private:
    int width_, height_;
    TextureFormat format_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
    mutable GpuSlot gpu_;
};

} // namespace fe
