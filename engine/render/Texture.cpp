#include "engine/render/Texture.h"

#include <glm/common.hpp>
#include <stb/stb_image.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace fe {

Texture::Texture(int width, int height, TextureFormat format)
    : width_(width), height_(height), format_(format) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("texture size must be positive");
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& path) {
    int w = 0, h = 0, channels = 0;
    // The last argument makes the decoder give four channels whatever the file has, so a row is w
    // * 4 bytes.
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    if (!data) throw std::runtime_error("cannot load image " + path.string() + ": " + stbi_failure_reason());
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // Flipped to put the bottom row first: with h = 3, row 0 comes from file row 2.
    for (int y = 0; y < h; ++y) // files store the top row first
        std::copy_n(data + static_cast<std::size_t>(h - 1 - y) * row, row, rgba.data() + y * row);
    stbi_image_free(data);
    auto texture = FromPixels(w, h, std::move(rgba));
    texture->mipmaps = true; // art seen at many sizes in the 3D view
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    if (rgba.size() != static_cast<std::size_t>(width) * height * 4)
        throw std::invalid_argument("pixel data must hold width * height * 4 bytes");
    auto texture = std::make_shared<Texture>(width, height);
    texture->pixels_ = std::move(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::Solid(const glm::vec4& color, int size) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i)
        rgba[i] =
            static_cast<std::uint8_t>(glm::clamp(color[static_cast<int>(i % 4)], 0.0f, 1.0f) * 255.0f + 0.5f);
    auto texture = FromPixels(size, size, std::move(rgba));
    // One colour reads the same through any filter; point sampling is the fewest texel reads.
    texture->filter = FilterMode::Point;
    return texture;
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != static_cast<std::size_t>(width_) * height_ * 4)
        throw std::invalid_argument("pixel data must hold width * height * 4 bytes");
    pixels_ = std::move(rgba);
    ++version_;
}

void Texture::AdoptReadback(std::vector<std::uint8_t> rgba) {
    pixels_ = std::move(rgba);
    ++version_;
    gpu_.uploadedVersion = version_;
}

// Outside the texture or without pixels the result is transparent black. In a texture 10 wide,
// pixel (3, 2) starts at byte 92.
glm::vec4 Texture::GetPixel(int x, int y) const {
    if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
    const auto* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture::SetPixel(int x, int y, const glm::vec4& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // The first write to a texture without CPU pixels starts from transparent black, not from what
    // the GPU holds.
    if (pixels_.empty()) pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    auto* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    for (int c = 0; c < 4; ++c)
        p[c] = static_cast<std::uint8_t>(glm::clamp(color[c], 0.0f, 1.0f) * 255.0f + 0.5f);
    ++version_;
}

} // namespace fe
