#include "game/gameplay_ui/CameraManager.h"

#include "game/core/GameFlowManager.h"
#include "game/decorating/CakeEntity.h"
#include "game/gameplay_ui/CameraPointHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/services/ReducedMotion.h"

#include "engine/tween/TransformTweens.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace frostova {

fe::Ref<CameraManager> CameraManager::instance;

void CameraManager::Start() {
    _transform = transform();
    if (GameFlowManager* flow = GameFlowManager::instance) {
        flow->OnPhotoModeStartEvent.Subscribe(this, &CameraManager::MoveToPhotoModeStage);
        flow->OnPhotoModeEndEvent.Subscribe(this, &CameraManager::OnPhotoModeComplete);
    }
}

void CameraManager::OnDestroy() {
    StopPivot();
    if (GameFlowManager* flow = GameFlowManager::instance) {
        flow->OnPhotoModeStartEvent.Unsubscribe(this, &CameraManager::MoveToPhotoModeStage);
        flow->OnPhotoModeEndEvent.Unsubscribe(this, &CameraManager::OnPhotoModeComplete);
    }
}

// --- stage moves

void CameraManager::InitCamera() {
    GameFlowManager* flow = GameFlowManager::instance;
    if (!flow || !flow->CakeEntity || !flow->CakeEntity->CameraPointHolder || !pivot) return;
    const CameraPointHolder& points = *flow->CakeEntity->CameraPointHolder;
    initialPoint = points.camInitialPos;
    pourPoint = points.camPourPos;
    pullUpPoint = points.camPullUpPos;
    photoModePoint = points.camPhotoModePos;
    if (!initialPoint) return;
    StopPivot();
    // The rig stands at the origin unturned, so the anchor's world pose is the pivot's local one.
    glm::vec3 at = initialPoint->Position();
    pivot->SetLocalPosition(at);
    pivot->SetLocalEulerAngles(initialPoint->EulerAngles());
    // Reduced motion: no opening approach, the camera starts where it would arrive.
    if (gameObject()->OwnerWorld().Service<ReducedMotion>().On()) return;
    pivot->SetLocalPosition({at.x, at.y, at.z - initialOffset});
    fe::TweenLocalMoveAxis(pivot.Get(), fe::Axis::Z, at.z, OpeningDuration);
}

void CameraManager::MoveToPourStage() {
    if (pourPoint) MoveTo(*pourPoint, Space::Local);
}

void CameraManager::MoveToPullUpStage() {
    if (!pullUpPoint) return;
    MoveTo(*pullUpPoint, Space::Local).OnComplete([] {
        if (GameFlowManager::instance) GameFlowManager::instance->OnReadyToPullEvent.Raise();
    });
}

void CameraManager::MoveToPhotoModeStage() {
    if (!photoModePoint) return;
    // The flag waits for the move to end, so the orbit does not turn the rig while the pivot is
    // still flying.
    MoveTo(*photoModePoint, Space::World).OnComplete([] {
        if (CameraManager::instance) CameraManager::instance->onPhotoMode = true;
    });
}

void CameraManager::OnPhotoModeComplete() {
    onPhotoMode = false;
    StopPivot();
    if (_transform) {
        // The rig is reset before the pivot is placed: the pivot rides on it, so resetting
        // afterwards would carry it off the game-over point.
        _transform->SetPosition(glm::vec3(0.0f));
        _transform->SetEulerAngles(glm::vec3(0.0f));
    }
    if (pivot && gameOverPoint) {
        pivot->SetPosition(gameOverPoint->Position());
        pivot->SetEulerAngles(gameOverPoint->EulerAngles());
    }
}

fe::Tween CameraManager::MoveTo(const fe::Transform& anchor, Space space) {
    StopPivot();
    if (!pivot) return {};
    const float moveDuration =
        gameObject()->OwnerWorld().Service<ReducedMotion>().CameraMove(this->moveDuration);
    fe::Tween move = space == Space::Local ? fe::TweenLocalMove(pivot.Get(), anchor.Position(), moveDuration)
                                           : fe::TweenMove(pivot.Get(), anchor.Position(), moveDuration);
    fe::TweenRotate(pivot.Get(), anchor.EulerAngles(), moveDuration);
    return move;
}

void CameraManager::StopPivot() {
    // Killing by target also stops the turn and the opening slide, whose handles are not kept.
    if (pivot) gameObject()->OwnerWorld().Service<fe::TweenManager>().KillTarget(pivot.Get());
}

// --- photo-mode orbit

glm::vec3 CameraManager::PointerViewport() const {
    glm::vec2 screen = gameObject()->OwnerWorld().Service<fe::Input>().PointerPosition();
    if (MainCamera) return MainCamera->ScreenToViewportPoint(glm::vec3(screen, 0.0f));
    // With no camera the pointer reads as a fixed point, so drags add no angle.
    return glm::vec3(0.0f);
}

void CameraManager::OnPointerDown() {
    // A new press restarts the measurement, or the first drag would jump by the distance from the
    // last one.
    previousPos = PointerViewport();
}

void CameraManager::OnDrag() {
    glm::vec3 p = PointerViewport();
    float dx = (p.x - previousPos.x) * sensitivity;
    float dy = (p.y - previousPos.y) * sensitivity;
    previousPos = p;
    // Sideways travel drives the yaw, bounded by photoModeLimitY. Viewport units run 0 to 1, so a
    // quarter of the width adds 25 degrees at sensitivity 100; from 50 that gives 75, held at 60.
    rotationX = std::clamp(rotationX + dx, photoModeLimitY.x, photoModeLimitY.y);
    rotationY = std::clamp(rotationY - dy, photoModeLimitX.x, photoModeLimitX.y);
}

void CameraManager::Update() {
    if (!onPhotoMode || !_transform) return;
    glm::quat goal = fe::Transform::FromEuler({rotationY, rotationX, 0.0f});
    // At 60 frames a second this closes about a sixth of the remaining angle per frame. The cap
    // matters for frames longer than 0.1 s, which would otherwise overshoot the goal.
    float t = std::min(fe::Time::DeltaTime() * 10.0f, 1.0f);
    _transform->SetRotation(glm::slerp(_transform->Rotation(), goal, t));
}

} // namespace frostova
