#pragma once
// The gameplay camera rig: the rig's own transform (the orbit root, at the origin), a travelling `pivot`
// carrying "Main Camera". It moves between the cake's four anchors as the stages change and orbits the
// finished cake under the finger in photo mode.

#include "game/core/Singleton.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace frostova {

class CameraManager : public fe::Component {
public:
    static fe::Ref<CameraManager> instance;

    fe::Ref<fe::Camera> MainCamera;
    fe::Ref<fe::Transform> pivot;
    bool onPhotoMode = false;
    glm::vec2 photoModeLimitX{-30.0f, 30.0f}; // bounds rotationY (pitch), degrees
    glm::vec2 photoModeLimitY{-60.0f, 60.0f}; // bounds rotationX (yaw), degrees
    fe::Ref<fe::Transform> gameOverPoint;
    float moveDuration = 1.0f;
    float initialOffset = 1.0f;
    fe::Ref<fe::Transform> initialPoint, pourPoint, pullUpPoint, photoModePoint;
    float sensitivity = 100.0f;
    glm::vec3 previousPos{0.0f}; // viewport position of the pointer at the last press or drag
    float rotationX = 0.0f;      // orbit yaw, degrees
    float rotationY = 0.0f;      // orbit pitch, degrees

    // The opening approach lasts this long whatever `moveDuration` is.
    static constexpr float OpeningDuration = 4.0f;

    void InitCamera();
    void MoveToPourStage();
    void MoveToPullUpStage();
    void MoveToPhotoModeStage();
    void OnPhotoModeComplete();
    // Bound to the photo-mode drag surface.
    void OnPointerDown();
    void OnDrag();

protected:
    void Awake() override { Singleton::Claim(instance, this, Singleton::Kind::LastWins); }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Space { Local, World };
    // Stops the pivot's moves, then moves and turns it onto the anchor; returns the move's tween.
    fe::Tween MoveTo(const fe::Transform& anchor, Space space);
    void StopPivot();
    glm::vec3 PointerViewport() const;

    fe::Ref<fe::Transform> _transform;
};

} // namespace frostova
