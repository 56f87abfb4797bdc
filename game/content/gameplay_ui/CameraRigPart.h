#pragma once
// Builds the gameplay camera rig: "CameraRig" at the origin with its CameraManager, the travelling
// "Pivot" under it and "Main Camera" on the pivot, plus the game-over view the pivot jumps to when the
// photo is taken. Until a cake hands the rig its anchors the pivot waits at `rest`.

#include "engine/core/WorldFwd.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace fe {
class Camera;
class Transform;
} // namespace fe

namespace frostova {

class CameraManager;

class CameraRigPart {
public:
    struct Built {
        CameraManager* manager = nullptr;
        fe::Transform* pivot = nullptr;
        fe::Camera* camera = nullptr;
        fe::Transform* gameOverPoint = nullptr;
    };

    struct View {
        glm::vec3 eye;
        glm::vec3 target;
    };

    static Built Build(fe::World& world, View rest, View gameOver, float fieldOfView, glm::vec4 clearColor);
};

} // namespace frostova
