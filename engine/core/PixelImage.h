#pragma once
// An RGBA image in main memory: decoded files, rasterised icons, glyph atlases, captured photos on their
// way to a PNG. The renderer uploads it when first drawn and again whenever `version` changes (glyph
// atlases grow, rasterised icons are replaced).

#include <cstdint>
#include <vector>

namespace fe {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4, first row at the top
    std::uint64_t version = 0;

    // No pixel lets anything through: worked out when first asked and again after `version` changes.
    bool Opaque() const;
    struct OpaqueCache {
        std::uint64_t version = ~std::uint64_t{0};
        bool opaque = false;
    };
    mutable OpaqueCache opaqueCache{}; // Opaque()'s own
};

} // namespace fe
