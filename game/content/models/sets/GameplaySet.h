#pragma once
// The gameplay scene's placeholder set: a round table with a turntable and cake plate in front of a
// soft backdrop that wears the level's environment material, seen through the camera rig.

#include "game/content/gameplay_ui/CameraRigPart.h"

#include "engine/core/WorldFwd.h"

namespace fe {
class Camera;
class MeshRenderer;
} // namespace fe

namespace frostova {

class GameplaySet {
public:
    struct Built {
        CameraRigPart::Built rig;
        fe::Camera* camera = nullptr;            // the rig's "Main Camera"
        fe::MeshRenderer* environment = nullptr; // the backdrop
        fe::Transform* cakeHolder = nullptr;     // on top of the plate, where the cake stands
    };

    // The backdrop starts in the library's default environment material.
    static Built Build(fe::World& world);
};

} // namespace frostova
