#pragma once
// The materials of the cream catalogue, made from each entry's colour: the cream's surface
// ("CreamPink", on mould layers, drips and the flow over the cake) and its pouring stream
// ("CreamPourPink"). Registered in the world's MaterialLibrary under the catalogue's names.

#include "game/core/LevelDataContainer.h"

namespace fe {
class MaterialLibrary;
}

namespace frostova {

class CreamMaterials {
public:
    static void Register(fe::MaterialLibrary& library, const LevelDataContainer& master);
};

} // namespace frostova
