/*
 * Bakes a greyscale marbling pattern into one opaque, repeating texture on first request and hands
 * that same object to later callers. Each texel takes its level from the brightness function,
 * which sums warped sine waves and stays between about 0.815 and 1.
 */
#include "game/content/models/creams/SwirlTexture.h"

#include "engine/render/Texture.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace frostova {

float SwirlTexture::Brightness(float u, float v) {
    // Whole-number frequencies only: the pattern repeats exactly every turn in u and v.
    const float tau = glm::two_pi<float>();
    float warp = 0.32f * std::sin(tau * (2.0f * v + 0.25f * std::sin(tau * u)));
    float streak = std::sin(tau * (3.0f * u + warp + 1.0f * v));
    float ripple = std::sin(tau * (5.0f * u - 2.0f * v + 0.4f * std::sin(tau * 3.0f * v)));
    float soft = 0.5f + 0.5f * streak;
    // Without the max, the even power would turn troughs glossy too; a streak of 0.8 gives only
    // about 0.07, so gloss hugs the crests.
    float gloss = std::pow(std::max(0.0f, streak), 12.0f);
    return std::clamp(0.84f + 0.1f * soft + 0.025f * ripple + 0.06f * gloss, 0.0f, 1.0f);
}

std::shared_ptr<fe::Texture> SwirlTexture::Get() {
    static const std::shared_ptr<fe::Texture> texture = [] {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(Size) * Size * 4);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                // Dividing by Size, not Size - 1, puts the last column at 127/128, so the next
                // tile's column 0 follows without a doubled texel.
                float b = Brightness(static_cast<float>(x) / Size, static_cast<float>(y) / Size);
                auto level = static_cast<std::uint8_t>(std::lround(b * 255.0f));
                std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * Size + x) * 4];
                p[0] = p[1] = p[2] = level;
                p[3] = 255;
            }
        auto t = fe::Texture::FromPixels(Size, Size, std::move(rgba));
        t->wrap = fe::WrapMode::Repeat;
        t->mipmaps = true;
        return t;
    }();
    return texture;
}

} // namespace frostova
