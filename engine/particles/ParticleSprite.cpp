/*
 * Builds the default particle sprite once, on the first call, and hands the same read-only image
 * to later callers.
 */
#include "engine/particles/ParticleSprite.h"

#include "engine/core/PixelImage.h"

#include <algorithm>
#include <cmath>

namespace fe {

std::shared_ptr<const PixelImage> ParticleSprite::SoftDot() {
    static const std::shared_ptr<const PixelImage> dot = [] {
        constexpr int kSize = 64;
        auto image = std::make_shared<PixelImage>();
        image->width = image->height = kSize;
        image->rgba.resize(kSize * kSize * 4);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                float dx = (x + 0.5f) / kSize * 2.0f - 1.0f, dy = (y + 0.5f) / kSize * 2.0f - 1.0f;
                // Falls from 1 at the centre to 0 at the rim, and the clamp keeps the corners,
                // which lie further out, at 0. An edge of 0.5 gives alpha 0.5, stored as 128.
                float edge = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                float alpha = edge * edge * (3.0f - 2.0f * edge); // smooth towards the rim
                std::uint8_t* px = &image->rgba[(y * kSize + x) * 4];
                px[0] = px[1] = px[2] = 255;
                px[3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
            }
        image->version = 1;
        return image;
    }();
    return dot;
}

} // namespace fe
