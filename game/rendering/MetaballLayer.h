#pragma once
// The layer of the pouring cream. Its objects stay in the camera's view but only the metaball feature
// draws them, fused into one glossy surface; whatever pours cream puts its blobs and stream here.

#include "engine/render/LayerMask.h"

namespace frostova::MetaballLayer {

inline constexpr int Index = 8;
inline constexpr const char* Name = "Metaball";

inline constexpr fe::LayerMask Mask() {
    return fe::LayerMask::Of(Index);
}

} // namespace frostova::MetaballLayer
