#pragma once
// The shop as the baker sees it: from behind the counter, over a display cake and the till, into a
// pastel bakery with a checker floor and a big window on a turning sky. The clients' queue points
// stand in front of the counter, each facing the counter and the camera.

#include "engine/core/WorldFwd.h"

#include <memory>
#include <vector>

namespace fe {
class Camera;
class Material;
class Transform;
} // namespace fe

namespace frostova {

class ShopSet {
public:
    struct Built {
        fe::Camera* camera = nullptr;
        fe::Transform* camHolder = nullptr; // the camera's parent, at the camera, unturned
        std::shared_ptr<fe::Material> sky;  // the window's sky ("_Rotation" turns it)
        std::vector<fe::Transform*> points; // the counter spot first, then the waiting spots
        fe::Transform* root = nullptr;      // where the shop's furniture hangs
    };

    static Built Build(fe::World& world);
};

} // namespace frostova
