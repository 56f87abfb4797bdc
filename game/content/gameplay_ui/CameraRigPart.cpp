#include "game/content/gameplay_ui/CameraRigPart.h"

#include "game/content/models/ModelKit.h"
#include "game/gameplay_ui/CameraManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace frostova {

namespace {

void Place(fe::Transform& t, const CameraRigPart::View& view) {
    t.SetPosition(view.eye);
    t.LookAt(view.target);
}

} // namespace

CameraRigPart::Built CameraRigPart::Build(fe::World& world, View rest, View gameOver, float fieldOfView,
                                          glm::vec4 clearColor) {
    Built built;
    fe::GameObject* rig = world.CreateObject("CameraRig");
    built.manager = rig->AddComponent<CameraManager>();
    built.pivot = world.CreateObject("Pivot", rig->transform())->transform();
    Place(*built.pivot, rest);
    built.camera = ModelKit::MakeCamera(world, glm::vec3(0.0f), {0.0f, 0.0f, -1.0f}, fieldOfView, clearColor);
    built.camera->transform()->SetParent(built.pivot, false);
    built.gameOverPoint = world.CreateObject("GameOverPoint", rig->transform())->transform();
    Place(*built.gameOverPoint, gameOver);

    // links
    CameraManager& camera = *built.manager;
    camera.MainCamera = built.camera;
    camera.pivot = built.pivot;
    camera.gameOverPoint = built.gameOverPoint;
    // The opening starts this far behind the initial anchor (the camera looks down -z from the +z side).
    camera.initialOffset = -2.5f;
    camera.moveDuration = 1.2f;
    camera.sensitivity = 140.0f;              // a drag across the screen turns about 140 degrees, clamped
    camera.photoModeLimitX = {-20.0f, 12.0f}; // pitch: up over the top, a little down, never under the table
    camera.photoModeLimitY = {-65.0f, 65.0f}; // yaw
    return built;
}

} // namespace frostova
