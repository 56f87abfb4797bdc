#pragma once
// The render layers the game puts objects on by number. "Metaball": the pouring cream (stream and
// blobs), drawn by the metaball feature while the common scene has it switched on.

namespace frostova::Layers {

inline constexpr int Metaball = 8;
inline constexpr const char* MetaballName = "Metaball";

} // namespace frostova::Layers
