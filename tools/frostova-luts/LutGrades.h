#pragma once
// The colour lookup tables the game ships, as 1024 x 32 strip images (see game/rendering/LutTexture.h
// for the layout), with the file name each is written under in assets/luts: the default grade that
// tints every level, and the photo filters' grades with the thumbnails of their buttons.

#include "engine/core/PixelImage.h"
#include "tools/frostova-luts/CakePicture.h"

#include <glm/glm.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace frostova::luts {

inline constexpr int kSize = 32;

// The strip of a grade: the texel of (r, g, b) holds grade(r, g, b), each channel 0..1.
template <class F>
fe::PixelImage Strip(F grade) {
    fe::PixelImage image;
    image.width = kSize * kSize;
    image.height = kSize;
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    for (int b = 0; b < kSize; ++b)
        for (int g = 0; g < kSize; ++g)
            for (int r = 0; r < kSize; ++r) {
                glm::vec3 in = glm::vec3(r, g, b) / float(kSize - 1);
                glm::vec3 out = glm::clamp(grade(in), 0.0f, 1.0f);
                int row = kSize - 1 - g; // the top row holds green 1
                std::uint8_t* px =
                    &image.rgba[(static_cast<std::size_t>(row) * image.width + b * kSize + r) * 4];
                for (int c = 0; c < 3; ++c)
                    px[c] = static_cast<std::uint8_t>(std::lround(out[c] * 255.0f));
                px[3] = 255;
            }
    image.version = 1;
    return image;
}

inline glm::vec3 Identity(glm::vec3 c) {
    return c;
}

// Soft, warm and a little pastel: shadows lifted towards peach, blue eased back, colours drawn a
// tenth of the way to their grey, a gentle shoulder so whites never clip.
inline glm::vec3 SoftWarmPastel(glm::vec3 c) {
    float luma = glm::dot(c, glm::vec3(0.299f, 0.587f, 0.114f));
    glm::vec3 graded = glm::mix(glm::vec3(luma), c, 0.9f);
    graded = graded * glm::vec3(1.03f, 1.0f, 0.95f);
    graded = glm::vec3(0.045f, 0.03f, 0.035f) + graded * 0.93f;
    graded += (1.0f - luma) * glm::vec3(0.035f, 0.012f, 0.0f);
    return graded;
}

// --- the photo filters' grades, from four steps applied in order

inline float Luma(glm::vec3 c) {
    return glm::dot(c, glm::vec3(0.299f, 0.587f, 0.114f));
}

// Warmer (temperature > 0: red up, blue down) and greener (tint > 0) at the same brightness.
inline glm::vec3 WhiteBalance(glm::vec3 c, float temperature, float tint) {
    glm::vec3 gain(1.0f + temperature, 1.0f + tint, 1.0f - temperature);
    return c * gain / Luma(gain);
}

// Shadows lean towards one hue, highlights towards another; brightness stays.
inline glm::vec3 SplitTone(glm::vec3 c, glm::vec3 shadows, glm::vec3 highlights, float strength) {
    float l = glm::clamp(Luma(c), 0.0f, 1.0f);
    glm::vec3 tone = glm::mix(shadows, highlights, l * l * (3.0f - 2.0f * l));
    return c + (tone - glm::vec3(Luma(tone))) * strength;
}

inline glm::vec3 Saturation(glm::vec3 c, float saturation) {
    return glm::mix(glm::vec3(Luma(c)), c, saturation);
}

// An S-curve (contrast > 0; below 0 it flattens), then black lifted to `lift` and white brought to `gain`.
inline glm::vec3 Curves(glm::vec3 c, float contrast, float lift, float gain) {
    c = glm::clamp(c, 0.0f, 1.0f);
    glm::vec3 s = c * c * (3.0f - 2.0f * c);
    return glm::vec3(lift) + glm::mix(c, s, contrast) * (gain - lift);
}

struct Look {
    float temperature = 0.0f, tint = 0.0f;
    glm::vec3 shadows{0.5f}, highlights{0.5f};
    float toning = 0.0f;
    float saturation = 1.0f;
    float contrast = 0.0f, lift = 0.0f, gain = 1.0f;
};

inline glm::vec3 Apply(const Look& look, glm::vec3 c) {
    c = WhiteBalance(c, look.temperature, look.tint);
    c = Saturation(c, look.saturation); // before the toning, so a black-and-white grade keeps its tint
    c = SplitTone(c, look.shadows, look.highlights, look.toning);
    return Curves(c, look.contrast, look.lift, look.gain);
}

struct Grade {
    std::string name;
    std::string file; // the strip in assets/luts and the thumbnail in assets/luts/thumbnails
    float amount;     // the strength the game blends it in at
    Look look;
};

// The filters in button order after "no filter": bright and warm first, black and white last.
inline std::vector<Grade> PhotoGrades() {
    return {
        {"Sunny",
         "sunny.png",
         1.0f,
         {.temperature = 0.07f,
          .tint = 0.0f,
          .shadows = {1.0f, 0.62f, 0.45f},
          .highlights = {1.0f, 0.93f, 0.62f},
          .toning = 0.14f,
          .saturation = 1.18f,
          .contrast = 0.18f,
          .lift = 0.03f,
          .gain = 1.0f}},
        {"Sorbet",
         "sorbet.png",
         1.0f,
         {.temperature = 0.03f,
          .tint = -0.06f,
          .shadows = {0.85f, 0.45f, 0.9f},
          .highlights = {1.0f, 0.76f, 0.68f},
          .toning = 0.2f,
          .saturation = 1.28f,
          .contrast = 0.12f,
          .lift = 0.04f,
          .gain = 1.0f}},
        {"Mint",
         "mint.png",
         1.0f,
         {.temperature = -0.05f,
          .tint = 0.05f,
          .shadows = {0.3f, 0.75f, 0.78f},
          .highlights = {0.82f, 1.0f, 0.86f},
          .toning = 0.18f,
          .saturation = 0.95f,
          .contrast = 0.1f,
          .lift = 0.05f,
          .gain = 1.0f}},
        {"Dreamy",
         "dreamy.png",
         1.0f,
         {.temperature = -0.05f,
          .tint = -0.02f,
          .shadows = {0.55f, 0.55f, 1.0f},
          .highlights = {0.92f, 0.88f, 1.0f},
          .toning = 0.2f,
          .saturation = 0.78f,
          .contrast = -0.3f,
          .lift = 0.16f,
          .gain = 1.0f}},
        {"Retro",
         "retro.png",
         1.0f,
         {.temperature = 0.08f,
          .tint = 0.02f,
          .shadows = {0.25f, 0.55f, 0.65f},
          .highlights = {1.0f, 0.82f, 0.52f},
          .toning = 0.22f,
          .saturation = 0.74f,
          .contrast = 0.22f,
          .lift = 0.1f,
          .gain = 0.93f}},
        {"Mono",
         "mono.png",
         1.0f,
         {.temperature = 0.0f,
          .tint = 0.0f,
          .shadows = {0.7f, 0.35f, 0.62f},
          .highlights = {1.0f, 0.88f, 0.74f},
          .toning = 0.32f,
          .saturation = 0.0f,
          .contrast = 0.22f,
          .lift = 0.1f,
          .gain = 0.98f}},
    };
}

// What the post-processing shader does with a strip: the 32-step table read with blue between two
// squares and red and green bilinear within each, from the 8-bit file.
inline glm::vec3 LookUp(const fe::PixelImage& strip, glm::vec3 c) {
    auto texel = [&](int r, int g, int b) {
        int row = kSize - 1 - g;
        const std::uint8_t* px =
            &strip.rgba[(static_cast<std::size_t>(row) * strip.width + b * kSize + r) * 4];
        return glm::vec3(px[0], px[1], px[2]) / 255.0f;
    };
    glm::vec3 at = glm::clamp(c, 0.0f, 1.0f) * float(kSize - 1);
    glm::ivec3 lo = glm::ivec3(glm::floor(at));
    glm::ivec3 hi = glm::min(lo + 1, kSize - 1);
    glm::vec3 f = at - glm::vec3(lo);
    auto square = [&](int b) {
        glm::vec3 bottom = glm::mix(texel(lo.r, lo.g, b), texel(hi.r, lo.g, b), f.r);
        glm::vec3 top = glm::mix(texel(lo.r, hi.g, b), texel(hi.r, hi.g, b), f.r);
        return glm::mix(bottom, top, f.g);
    };
    return glm::mix(square(lo.b), square(hi.b), f.b);
}

// A picture as the game shows it through a strip at a strength; alpha is kept.
inline fe::PixelImage Graded(const fe::PixelImage& picture, const fe::PixelImage& strip, float amount) {
    fe::PixelImage out = picture;
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
        glm::vec3 c = glm::vec3(picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]) / 255.0f;
        glm::vec3 graded = glm::mix(c, LookUp(strip, c), amount);
        for (int k = 0; k < 3; ++k)
            out.rgba[i + k] =
                static_cast<std::uint8_t>(std::lround(glm::clamp(graded[k], 0.0f, 1.0f) * 255.0f));
    }
    return out;
}

inline constexpr int kThumbnailSize = 192;
inline constexpr const char* kNoFilterThumbnail = "none.png";

struct Lut {
    std::string file;
    fe::PixelImage image;
};

// The tables: the default grade, then one per photo filter.
inline std::vector<Lut> AllLuts() {
    std::vector<Lut> all{{"default.png", Strip(SoftWarmPastel)}};
    for (const Grade& grade : PhotoGrades())
        all.push_back({grade.file, Strip([&](glm::vec3 c) { return Apply(grade.look, c); })});
    return all;
}

// The filter buttons' pictures (assets/luts/thumbnails): the cake as it is, then through each grade.
inline std::vector<Lut> AllThumbnails() {
    fe::PixelImage cake = CakePicture(kThumbnailSize);
    std::vector<Lut> all{{kNoFilterThumbnail, cake}};
    for (const Grade& grade : PhotoGrades())
        all.push_back({grade.file,
                       Graded(cake, Strip([&](glm::vec3 c) { return Apply(grade.look, c); }), grade.amount)});
    return all;
}

} // namespace frostova::luts
