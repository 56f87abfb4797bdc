#include "engine/render/OverlayRaster.h"

#include <algorithm>
#include <cmath>

namespace fe {

namespace {

glm::vec4 Sample(const PixelImage& img, glm::vec2 uv) {
    float fx = std::clamp(uv.x, 0.0f, 1.0f) * img.width - 0.5f;
    float fy = std::clamp(uv.y, 0.0f, 1.0f) * img.height - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, img.width - 1);
        y = std::clamp(y, 0, img.height - 1);
        const std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
        return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    };
    // Premultiply while filtering so transparent texels do not bleed their colour.
    auto pm = [](glm::vec4 c) { return glm::vec4(glm::vec3(c) * c.a, c.a); };
    glm::vec4 c = glm::mix(glm::mix(pm(at(x0, y0)), pm(at(x0 + 1, y0)), tx),
                           glm::mix(pm(at(x0, y0 + 1)), pm(at(x0 + 1, y0 + 1)), tx), ty);
    return c.a > 0 ? glm::vec4(glm::vec3(c) / c.a, c.a) : glm::vec4(0);
}

} // namespace

OverlayRaster::OverlayRaster(int width, int height, glm::vec3 background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, background) {}

void OverlayRaster::Draw(const OverlayDrawList& list) {
    const int w = width_, h = height_;
    for (const auto& cmd : list.commands) {
        if (cmd.texture) continue;
        glm::ivec4 clip = cmd.clip.value_or(glm::ivec4(0, 0, w, h));
        for (std::uint32_t i = cmd.firstIndex; i + 2 < cmd.firstIndex + cmd.indexCount; i += 3) {
            const OverlayVertex* v[3] = {&list.vertices[list.indices[i]], &list.vertices[list.indices[i + 1]],
                                         &list.vertices[list.indices[i + 2]]};
            glm::vec2 a = v[0]->position, b = v[1]->position, c = v[2]->position;
            float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            if (std::abs(area) < 1e-8f) continue;
            int x0 = std::max({0, clip.x, static_cast<int>(std::floor(std::min({a.x, b.x, c.x})))});
            int x1 = std::min({w, clip.x + clip.z, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x})))});
            int y0 = std::max({0, clip.y, static_cast<int>(std::floor(std::min({a.y, b.y, c.y})))});
            int y1 = std::min({h, clip.y + clip.w, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y})))});
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    glm::vec2 p{x + 0.5f, y + 0.5f};
                    float w0 = ((b.x - p.x) * (c.y - p.y) - (b.y - p.y) * (c.x - p.x)) / area;
                    float w1 = ((c.x - p.x) * (a.y - p.y) - (c.y - p.y) * (a.x - p.x)) / area;
                    float w2 = 1 - w0 - w1;
                    if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                    glm::vec2 uv = v[0]->uv * w0 + v[1]->uv * w1 + v[2]->uv * w2;
                    glm::vec4 color = v[0]->color * w0 + v[1]->color * w1 + v[2]->color * w2;
                    if (cmd.image) color *= Sample(*cmd.image, uv);
                    // The list's origin is bottom-left; rows are stored top down.
                    glm::vec3& dst = pixels_[static_cast<std::size_t>(h - 1 - y) * w + x];
                    dst = glm::vec3(color) * color.a + dst * (1 - color.a);
                }
            }
        }
    }
}

PixelImage OverlayRaster::Image() const {
    PixelImage image{
        .width = width_, .height = height_, .rgba = std::vector<std::uint8_t>(pixels_.size() * 4, 255)};
    for (std::size_t i = 0; i < pixels_.size(); ++i)
        for (int c = 0; c < 3; ++c)
            image.rgba[i * 4 + c] =
                static_cast<std::uint8_t>(std::clamp(pixels_[i][c], 0.0f, 1.0f) * 255.0f + 0.5f);
    return image;
}

} // namespace fe
