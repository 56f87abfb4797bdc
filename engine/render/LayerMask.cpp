/*
 * Keeps one table of 32 layer names, built on first use, that lookups, renames and GetMask share.
 */
#include "engine/render/LayerMask.h"

#include <array>
#include <stdexcept>

namespace fe {

namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    auto& names = Names();
    // Unnamed slots are skipped so an empty name finds no layer; when two share a name, the lowest
    // index wins.
    for (int i = 0; i < 32; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[layer] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) throw std::out_of_range("layer index must be 0..31");
    Names()[layer] = std::move(name);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // With the initial names, "Default" and "Water" are layers 0 and 4 and give 1 | 16 = 17.
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask.value |= 1u << layer;
    return mask;
}

} // namespace fe
