#pragma once
// Builds the three dress templates the levels name, fitted to the skirt of the cake they are placed
// on (read from the decoration holder's DressFit): frill rings under a waistband (DressDefault),
// rings of flowers (DressFlower) and rings of strawberries (DressStrawberry).

#include "engine/core/WorldFwd.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace frostova {

class DressSystemDefault;
class DressSystemFlower;
class DressSystemStrawberry;

class DressPart {
public:
    struct Built {
        fe::GameObject* root = nullptr;
        DressSystemDefault* plain = nullptr;
        DressSystemFlower* flower = nullptr;
        DressSystemStrawberry* strawberry = nullptr;
    };

    // `skirt`: (radius, height) points up the cake's side, from its foot.
    static Built BuildDefault(fe::World& world, fe::Transform* parent, const std::vector<glm::vec2>& skirt);
    static Built BuildFlower(fe::World& world, fe::Transform* parent, const std::vector<glm::vec2>& skirt);
    static Built BuildStrawberry(fe::World& world, fe::Transform* parent,
                                 const std::vector<glm::vec2>& skirt);

    // Registers the template a level names when it is one of the three; false for any other name.
    static bool Register(fe::World& world, const std::string& name);
    static bool Knows(const std::string& name);

    // Clear of the sponge and of the cream that runs down over it.
    static constexpr float Clearance = 0.07f;
};

} // namespace frostova
