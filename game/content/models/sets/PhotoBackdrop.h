#pragma once
// The photo set behind the cake: a round ground under the table and a tall wall curving round behind
// it, rising from the ground in a soft cove, so no corner or edge shows in the square photo from any
// photo view. Both wear the two shared backdrop materials of the world's MaterialLibrary ("PhotoGround",
// "PhotoWall"), made the first time and kept across scenes so the colour pick can recolour them.

#include "engine/core/WorldFwd.h"

#include <memory>

namespace fe {
class Material;
class MeshRenderer;
class MaterialLibrary;
} // namespace fe

namespace frostova {

class PhotoBackdrop {
public:
    static constexpr const char* GroundMaterial = "PhotoGround";
    static constexpr const char* WallMaterial = "PhotoWall";

    struct Built {
        fe::MeshRenderer* ground = nullptr;
        fe::MeshRenderer* wall = nullptr;
        std::shared_ptr<fe::Material> groundMaterial;
        std::shared_ptr<fe::Material> wallMaterial;
    };

    // Registers the two materials unless the library has them already.
    static void RegisterMaterials(fe::MaterialLibrary& library);
    // Around the cake spot, under `parent`.
    static Built Build(fe::World& world, fe::Transform* parent);
};

} // namespace frostova
