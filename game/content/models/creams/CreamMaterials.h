#pragma once
// The materials of the cream catalogue, made from each entry's colour: the glossy cream ("CreamPink",
// on mould layers, drips and the flow over the cake) wearing the tiling swirl, which pans down the cake
// on a flow mesh's own copy; the entry's stream material ("CreamPourPink"); and the one pouring stream
// every cake shares with the hub's clock ("CreamStream"), tinted by the cream being poured. Registered
// in the world's MaterialLibrary under those names.

#include "game/core/LevelDataContainer.h"

#include <memory>

namespace fe {
class Material;
class MaterialLibrary;
} // namespace fe

namespace frostova {

class CreamMaterials {
public:
    static constexpr const char* Stream = "CreamStream";

    static void Register(fe::MaterialLibrary& library, const LevelDataContainer& master);
    static std::shared_ptr<fe::Material> MakeCream(const std::string& name, glm::vec4 colour);
};

} // namespace frostova
