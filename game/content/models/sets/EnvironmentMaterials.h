#pragma once
// The environment materials of the catalogue ("EnvironmentMint"...): the soft wall behind the gameplay
// table, one pastel each. Registered in the world's MaterialLibrary under their catalogue names.

#include <string>

namespace fe {
class MaterialLibrary;
}

namespace frostova {

class EnvironmentMaterials {
public:
    // The one the backdrop wears until the level's own is applied.
    static constexpr const char* Default = "EnvironmentCream";

    static void Register(fe::MaterialLibrary& library);
};

} // namespace frostova
