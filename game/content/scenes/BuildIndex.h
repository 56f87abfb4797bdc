#pragma once
// Build indices of the three scenes. The common scene comes first: it is the one the app starts in.

namespace frostova::BuildIndex {

constexpr int Common = 0;
constexpr int Shop = 1;
constexpr int Gameplay = 2;

} // namespace frostova::BuildIndex
