#pragma once
// The little cake picture on the filter buttons, drawn from soft shapes: a pastel backdrop, a plate,
// a pink sponge under white cream drips, sprinkles and a cherry, cut to a circle with a smooth rim.
// Every colour family a grade moves is in it: warm and cool pastels, a saturated red, near-white.

#include "engine/core/PixelImage.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace frostova::luts {

namespace picture {

constexpr glm::vec3 Hex(std::uint32_t rgb) {
    return glm::vec3(float((rgb >> 16) & 0xFF), float((rgb >> 8) & 0xFF), float(rgb & 0xFF)) / 255.0f;
}

// Signed distances in picture units (the picture spans 0..1, y down); negative inside.
inline float Circle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

inline float Ellipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii) {
    glm::vec2 q = (p - centre) / radii;
    return (glm::length(q) - 1.0f) * std::min(radii.x, radii.y);
}

inline float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float round) {
    glm::vec2 q = glm::abs(p - centre) - half + round;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - round;
}

// A short rounded stick (sprinkle) from a to b.
inline float Stick(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    glm::vec2 pa = p - a, ba = b - a;
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

// The cream cap: a band over the sponge's top with round drips hanging from it.
inline float Cream(glm::vec2 p) {
    float cap = RoundedBox(p, {0.5f, 0.445f}, {0.265f, 0.06f}, 0.05f);
    const std::array<glm::vec3, 5> drips{{{0.30f, 0.54f, 0.035f},
                                          {0.40f, 0.575f, 0.03f},
                                          {0.52f, 0.53f, 0.032f},
                                          {0.62f, 0.585f, 0.03f},
                                          {0.71f, 0.545f, 0.03f}}};
    for (const glm::vec3& d : drips) {
        float stem = RoundedBox(p, {d.x, (0.45f + d.y) * 0.5f}, {d.z, (d.y - 0.45f) * 0.5f}, d.z * 0.9f);
        cap = std::min(cap, std::min(stem, Circle(p, {d.x, d.y}, d.z * 1.05f)));
    }
    return cap;
}

// Paints one layer over `colour` where the distance is inside, with an edge about a pixel wide.
inline void Paint(glm::vec3& colour, float distance, glm::vec3 paint, float pixel) {
    float cover = std::clamp(0.5f - distance / pixel, 0.0f, 1.0f);
    colour = glm::mix(colour, paint, cover);
}

inline glm::vec3 Shade(glm::vec2 p, float pixel) {
    // The game's background: pink at the top, peach, lilac at the bottom.
    float t = p.y;
    glm::vec3 colour = t < 0.5f ? glm::mix(Hex(0xFFE3EC), Hex(0xFCEBDD), t * 2.0f)
                                : glm::mix(Hex(0xFCEBDD), Hex(0xE6E0FA), (t - 0.5f) * 2.0f);
    Paint(colour, Ellipse(p, {0.5f, 0.80f}, {0.36f, 0.075f}), Hex(0xD9CDEE), pixel);  // plate's lip
    Paint(colour, Ellipse(p, {0.5f, 0.785f}, {0.35f, 0.065f}), Hex(0xFFFDF8), pixel); // plate
    Paint(colour, Ellipse(p, {0.5f, 0.77f}, {0.27f, 0.035f}), Hex(0xEADFF5), pixel);  // the cake's shadow
    float sponge = RoundedBox(p, {0.5f, 0.6f}, {0.26f, 0.17f}, 0.07f);
    Paint(colour, sponge, Hex(0xFF9CB9), pixel);
    float light = std::max(RoundedBox(p, {0.64f, 0.64f}, {0.045f, 0.12f}, 0.04f), sponge);
    Paint(colour, light, Hex(0xFFB6CB), pixel); // soft light on the sponge
    Paint(colour, RoundedBox(p, {0.5f, 0.66f}, {0.26f, 0.012f}, 0.012f), Hex(0xFFE08A), pixel); // jam line
    Paint(colour, Cream(p), Hex(0xFFF8F0), pixel);
    Paint(colour, RoundedBox(p, {0.43f, 0.41f}, {0.09f, 0.012f}, 0.012f), Hex(0xFFFFFF), pixel); // gloss
    const std::array<std::pair<glm::vec4, std::uint32_t>, 6> sprinkles{
        {{{0.33f, 0.44f, 0.37f, 0.42f}, 0x9FE3CF},
         {{0.45f, 0.46f, 0.49f, 0.47f}, 0xA9CDF7},
         {{0.58f, 0.42f, 0.61f, 0.45f}, 0xFFD45C},
         {{0.66f, 0.46f, 0.70f, 0.44f}, 0xC9B6F2},
         {{0.39f, 0.49f, 0.42f, 0.51f}, 0xFF8FB1},
         {{0.53f, 0.49f, 0.57f, 0.50f}, 0x9FE3CF}}};
    for (const auto& [s, rgb] : sprinkles)
        Paint(colour, Stick(p, {s.x, s.y}, {s.z, s.w}, 0.011f), Hex(rgb), pixel);
    Paint(colour, Stick(p, {0.5f, 0.30f}, {0.53f, 0.22f}, 0.008f), Hex(0x8FCB7A), pixel); // cherry stalk
    Paint(colour, Circle(p, {0.5f, 0.335f}, 0.058f), Hex(0xE8385E), pixel);
    Paint(colour, Circle(p, {0.48f, 0.315f}, 0.016f), Hex(0xFFB0C0), pixel);
    return colour;
}

} // namespace picture

// The picture at size x size pixels, four samples a pixel, transparent outside its circle.
inline fe::PixelImage CakePicture(int size) {
    fe::PixelImage image;
    image.width = image.height = size;
    image.rgba.resize(static_cast<std::size_t>(size) * size * 4);
    float pixel = 1.0f / float(size);
    constexpr float kZoom = 0.84f; // the cake a little closer than drawn, filling the round button
    const std::array<glm::vec2, 4> offsets{{{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            glm::vec3 sum(0.0f);
            for (glm::vec2 o : offsets)
                sum += picture::Shade(glm::vec2(0.5f, 0.53f) + ((glm::vec2(x, y) + o) * pixel - 0.5f) * kZoom,
                                      pixel * kZoom);
            glm::vec2 centre = (glm::vec2(x, y) + 0.5f) * pixel;
            float alpha =
                std::clamp(0.5f - picture::Circle(centre, {0.5f, 0.5f}, 0.5f - pixel) / pixel, 0.0f, 1.0f);
            std::uint8_t* px = &image.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            for (int c = 0; c < 3; ++c)
                px[c] =
                    static_cast<std::uint8_t>(std::lround(std::clamp(sum[c] / 4.0f, 0.0f, 1.0f) * 255.0f));
            px[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    image.version = 1;
    return image;
}

} // namespace frostova::luts
