#pragma once
// Tween shortcuts for transforms (moves, rotations, scales, punches, jumps) and the generic TweenValue
// they are built on. Every shortcut targets the transform, so its tweens die with it and
// TweenManager::KillTarget(transform) finds them.
//
// A shortcut for another kind of target is three lines on top of TweenValue; give it the object as
// target so the tween ends when the object dies:
//
//     inline Tween TweenAlpha(CanvasGroup* group, float alpha, float duration) {
//         return TweenValue<float>(group, [group] { return group->Alpha(); },
//                                  [group](float a) { group->SetAlpha(a); }, alpha, duration);
//     }

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

#include <functional>
#include <type_traits>

namespace fe {

enum class Axis { X, Y, Z };

// Shortest: slerp to the target orientation. Beyond360: Euler angles tween one by one, so
// (0, 720, 0) turns twice.
enum class RotateMode { Shortest, Beyond360 };

template <class T>
Tween TweenValue(const Object* target, std::function<T()> getter, std::function<void(const T&)> setter,
                 const std::type_identity_t<T>& end, float duration) {
    Tween tween = TweenManager::Current().To<T>(std::move(getter), std::move(setter), end, duration);
    tween.SetTarget(target);
    return tween;
}

// --- position
Tween TweenMove(Transform* t, const glm::vec3& worldEnd, float duration);
Tween TweenMoveAxis(Transform* t, Axis axis, float worldEnd, float duration);
Tween TweenLocalMove(Transform* t, const glm::vec3& localEnd, float duration);
Tween TweenLocalMoveAxis(Transform* t, Axis axis, float localEnd, float duration);

// --- rotation (Euler angles in degrees)
Tween TweenRotate(Transform* t, const glm::vec3& worldEuler, float duration,
                  RotateMode mode = RotateMode::Shortest);
Tween TweenRotate(Transform* t, const glm::quat& worldEnd, float duration);
Tween TweenLocalRotate(Transform* t, const glm::vec3& localEuler, float duration,
                       RotateMode mode = RotateMode::Shortest);
Tween TweenLocalRotate(Transform* t, const glm::quat& localEnd, float duration);

// --- scale
Tween TweenScale(Transform* t, const glm::vec3& localEnd, float duration);
Tween TweenScale(Transform* t, float uniformEnd, float duration);
Tween TweenScaleAxis(Transform* t, Axis axis, float localEnd, float duration);
Tween TweenWorldScale(Transform* t, const glm::vec3& worldEnd, float duration);
Tween TweenWorldScale(Transform* t, float uniformEnd, float duration);
Tween TweenWorldScaleAxis(Transform* t, Axis axis, float worldEnd, float duration);

// --- punches: local position, local scale, local rotation (strength in degrees)
Tween TweenPunchPosition(Transform* t, const glm::vec3& strength, float duration, int vibrato = 10,
                         float elasticity = 1.0f);
Tween TweenPunchScale(Transform* t, const glm::vec3& strength, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween TweenPunchRotation(Transform* t, const glm::vec3& strength, float duration, int vibrato = 10,
                         float elasticity = 1.0f);

// --- jumps to a world (or local) point
Tween TweenJump(Transform* t, const glm::vec3& worldEnd, float jumpPower, int jumps, float duration);
Tween TweenLocalJump(Transform* t, const glm::vec3& localEnd, float jumpPower, int jumps, float duration);

} // namespace fe
