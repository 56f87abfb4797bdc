#pragma once
// The gameplay scene's placeholder set: a round table with a turntable and cake plate in front of a
// soft backdrop tinted by the level's environment material, under a portrait camera.

#include "engine/core/World.h"
#include "engine/render/Material.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace fe {
class Camera;
}

namespace frostova {

class GameplaySet {
public:
    struct Built {
        fe::Camera* camera = nullptr;
        std::shared_ptr<fe::Material> environment; // backdrop and ground: the level's environment colour
        glm::vec3 cakeSpot{0.0f};                  // top of the plate, where the cake stands
    };

    static Built Build(fe::World& world);
    // The colour of an environment material of the catalogue; unknown names get the cream one.
    static glm::vec3 EnvironmentColor(const std::string& material);
    static void ApplyEnvironment(fe::Material& surface, const std::string& material);
};

} // namespace frostova
