#pragma once
// The shop's upgrades as models: a potted plant, a wall clock, a bunch of balloons, a chalkboard menu
// sign, a cupcake tower on the counter, a wall shelf of jars and a window box of flowers. Each is one
// vertex-coloured mesh with where it stands, its price and where its price tag floats.

#include "game/content/models/ModelKit.h"

#include "engine/render/Mesh.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace frostova {

struct UpgradeModel {
    std::string title;
    int price = 0;
    std::shared_ptr<fe::Mesh> mesh;
    ScenePose pose;      // in the shop set
    glm::vec2 tagOffset; // world x, y from the object to its price tag
    glm::vec3 sparkleAt; // local point of the unlock burst
};

class ShopUpgradeModels {
public:
    // In rising price order; the cheapest costs a little more than two perfect orders pay.
    static std::vector<UpgradeModel> All();
};

} // namespace frostova
