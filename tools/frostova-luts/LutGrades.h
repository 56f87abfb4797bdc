#pragma once
// The colour lookup tables the game ships, as 1024 x 32 strip images (see game/rendering/LutTexture.h
// for the layout), with the file name each is written under in assets/luts.

#include "engine/core/PixelImage.h"

#include <glm/glm.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace frostova::luts {

inline constexpr int kSize = 32;

// The strip of a grade: the texel of (r, g, b) holds grade(r, g, b), each channel 0..1.
template <class Grade>
fe::PixelImage Strip(Grade grade) {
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

struct Lut {
    std::string file;
    fe::PixelImage image;
};

inline std::vector<Lut> AllLuts() {
    return {{"default.png", Strip(SoftWarmPastel)}};
}

} // namespace frostova::luts
