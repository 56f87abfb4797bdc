#pragma once
// Layers select which objects a camera or a pass draws: each game object has a layer 0..31 and a
// mask holds one bit per layer. Layer names are a small project-wide table.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace fe {

struct LayerMask {
    std::uint32_t value = 0;

    static constexpr LayerMask Everything() { return {0xffffffffu}; }
    static constexpr LayerMask Nothing() { return {0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    constexpr LayerMask operator|(LayerMask other) const { return {value | other.value}; }
    constexpr bool operator==(const LayerMask&) const = default;

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    // Mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

} // namespace fe
