#pragma once
// What the post-processing feature applies to the finished camera image. Only the colour lookup is
// built: the photo filters write it, and the default grade tints the whole level.

#include "engine/render/Texture.h"

#include <memory>

namespace frostova {

struct PostProcessSettings {
    bool LUT = false;       // apply the colour lookup
    float LutAmount = 0.0f; // 0 leaves colours as they are, 1 replaces them by the table's
    // A 32 x 32 x 32 table as a 1024 x 32 strip: blue picks the 32-wide square, red and green the texel.
    std::shared_ptr<fe::Texture> SourceLut;
};

} // namespace frostova
