/*
 * Turns changes to a transform's position, rotation and scale into tweens run by the current
 * world's TweenManager. Most functions hand TweenValue a getter, a setter and an end value;
 * punches and jumps build their own core and pass it through Targeted, which registers and targets
 * it in the same way. The lambdas keep the raw pointer `t`, so it must not be null, and the target
 * set on each tween is what lets the manager drop it before a step once the transform has died.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/JumpTween.h"
#include "engine/tween/PunchTween.h"

namespace fe {

namespace {

// The result subscripts a glm::vec3, so Axis must keep X, Y, Z as 0, 1, 2; reordering the enum
// would silently drive another component.
int Index(Axis axis) {
    return static_cast<int>(axis);
}

// Add comes first because the target is set through the handle it returns. The handle is only a
// weak reference; the manager's list keeps the core alive after this returns.
Tween Targeted(std::shared_ptr<TweenCore> core, Transform* t) {
    Tween tween = TweenManager::Current().Add(std::move(core));
    tween.SetTarget(t);
    return tween;
}

} // namespace

// --- position

Tween TweenMove(Transform* t, const glm::vec3& worldEnd, float duration) {
    // The value type is spelled out because it cannot be deduced from a lambda passed as a
    // std::function.
    return TweenValue<glm::vec3>(
        t, [t] { return t->Position(); }, [t](const glm::vec3& p) { t->SetPosition(p); }, worldEnd, duration);
}

Tween TweenMoveAxis(Transform* t, Axis axis, float worldEnd, float duration) {
    int i = Index(axis);
    return TweenValue<float>(
        t, [t, i] { return t->Position()[i]; },
        [t, i](float v) {
            // The position is read afresh on each step and only one component replaced, so tweens
            // on different axes can run together. With Y at 4 and the transform at (1, 2, 3), this
            // writes (1, 4, 3).
            glm::vec3 p = t->Position();
            p[i] = v;
            t->SetPosition(p);
        },
        worldEnd, duration);
}

Tween TweenLocalMove(Transform* t, const glm::vec3& localEnd, float duration) {
    return TweenValue<glm::vec3>(
        t, [t] { return t->LocalPosition(); }, [t](const glm::vec3& p) { t->SetLocalPosition(p); }, localEnd,
        duration);
}

Tween TweenLocalMoveAxis(Transform* t, Axis axis, float localEnd, float duration) {
    int i = Index(axis);
    return TweenValue<float>(
        t, [t, i] { return t->LocalPosition()[i]; },
        [t, i](float v) {
            // Starts from the current local position, not one saved at creation, so changes made
            // to the other two components while the tween runs are kept.
            glm::vec3 p = t->LocalPosition();
            p[i] = v;
            t->SetLocalPosition(p);
        },
        localEnd, duration);
}

// --- rotation

Tween TweenRotate(Transform* t, const glm::vec3& worldEuler, float duration, RotateMode mode) {
    // As a quaternion the end keeps only the final orientation: (0, 720, 0) becomes no rotation at
    // all, so full turns are lost. The other mode tweens the three angles as plain numbers to keep
    // them.
    if (mode == RotateMode::Shortest) return TweenRotate(t, Transform::FromEuler(worldEuler), duration);
    return TweenValue<glm::vec3>(
        t, [t] { return t->EulerAngles(); }, [t](const glm::vec3& e) { t->SetEulerAngles(e); }, worldEuler,
        duration);
}

Tween TweenRotate(Transform* t, const glm::quat& worldEnd, float duration) {
    return TweenValue<glm::quat>(
        t, [t] { return t->Rotation(); }, [t](const glm::quat& r) { t->SetRotation(r); }, worldEnd, duration);
}

Tween TweenLocalRotate(Transform* t, const glm::vec3& localEuler, float duration, RotateMode mode) {
    // Same choice as in TweenRotate, but the angles are taken as a local rotation and go to the
    // local quaternion overload.
    if (mode == RotateMode::Shortest) return TweenLocalRotate(t, Transform::FromEuler(localEuler), duration);
    return TweenValue<glm::vec3>(
        t, [t] { return t->LocalEulerAngles(); }, [t](const glm::vec3& e) { t->SetLocalEulerAngles(e); },
        localEuler, duration);
}

Tween TweenLocalRotate(Transform* t, const glm::quat& localEnd, float duration) {
    return TweenValue<glm::quat>(
        t, [t] { return t->LocalRotation(); }, [t](const glm::quat& r) { t->SetLocalRotation(r); }, localEnd,
        duration);
}

// --- scale

Tween TweenScale(Transform* t, const glm::vec3& localEnd, float duration) {
    return TweenValue<glm::vec3>(
        t, [t] { return t->LocalScale(); }, [t](const glm::vec3& s) { t->SetLocalScale(s); }, localEnd,
        duration);
}

Tween TweenScale(Transform* t, float uniformEnd, float duration) {
    // One number fills all three components, so an uneven scale ends up even: from (1, 2, 1) with
    // an end of 2, X and Z grow to 2 while Y stays.
    return TweenScale(t, glm::vec3(uniformEnd), duration);
}

Tween TweenScaleAxis(Transform* t, Axis axis, float localEnd, float duration) {
    int i = Index(axis);
    return TweenValue<float>(
        t, [t, i] { return t->LocalScale()[i]; },
        [t, i](float v) {
            // Reads the current scale again so that only the chosen component changes; a tween on
            // another axis keeps its progress.
            glm::vec3 s = t->LocalScale();
            s[i] = v;
            t->SetLocalScale(s);
        },
        localEnd, duration);
}

Tween TweenWorldScale(Transform* t, const glm::vec3& worldEnd, float duration) {
    // Reads and writes through the lossy scale, so start and end are both world values; mixing in
    // LocalScale here would make the tween jump under a scaled parent.
    return TweenValue<glm::vec3>(
        t, [t] { return t->LossyScale(); }, [t](const glm::vec3& s) { t->SetLossyScale(s); }, worldEnd,
        duration);
}

Tween TweenWorldScale(Transform* t, float uniformEnd, float duration) {
    return TweenWorldScale(t, glm::vec3(uniformEnd), duration);
}

Tween TweenWorldScaleAxis(Transform* t, Axis axis, float worldEnd, float duration) {
    int i = Index(axis);
    return TweenValue<float>(
        t, [t, i] { return t->LossyScale()[i]; },
        [t, i](float v) {
            // All three world components are written back, the other two with the values just
            // read, so only the chosen axis is meant to move.
            glm::vec3 s = t->LossyScale();
            s[i] = v;
            t->SetLossyScale(s);
        },
        worldEnd, duration);
}

// --- punches

Tween TweenPunchPosition(Transform* t, const glm::vec3& strength, float duration, int vibrato,
                         float elasticity) {
    // A punch gets a strength in place of an end value, and reads and writes the local position,
    // so it is relative to the parent.
    return Targeted(
        std::make_shared<PunchTween<glm::vec3>>([t] { return t->LocalPosition(); },
                                                [t](const glm::vec3& p) { t->SetLocalPosition(p); }, strength,
                                                duration, vibrato, elasticity),
        t);
}

Tween TweenPunchScale(Transform* t, const glm::vec3& strength, float duration, int vibrato,
                      float elasticity) {
    return Targeted(std::make_shared<PunchTween<glm::vec3>>([t] { return t->LocalScale(); },
                                                            [t](const glm::vec3& s) { t->SetLocalScale(s); },
                                                            strength, duration, vibrato, elasticity),
                    t);
}

Tween TweenPunchRotation(Transform* t, const glm::vec3& strength, float duration, int vibrato,
                         float elasticity) {
    // The value is a quaternion but the strength stays a vec3 of degrees, one per axis, so
    // PunchTween is given glm::quat here and not glm::vec3.
    return Targeted(
        std::make_shared<PunchTween<glm::quat>>([t] { return t->LocalRotation(); },
                                                [t](const glm::quat& r) { t->SetLocalRotation(r); }, strength,
                                                duration, vibrato, elasticity),
        t);
}

// --- jumps

Tween TweenJump(Transform* t, const glm::vec3& worldEnd, float jumpPower, int jumps, float duration) {
    // Getter, setter and end point must share one space, here the world; TweenLocalJump does the
    // same with local positions.
    return Targeted(std::make_shared<JumpTween>([t] { return t->Position(); },
                                                [t](const glm::vec3& p) { t->SetPosition(p); }, worldEnd,
                                                jumpPower, jumps, duration),
                    t);
}

Tween TweenLocalJump(Transform* t, const glm::vec3& localEnd, float jumpPower, int jumps, float duration) {
    return Targeted(std::make_shared<JumpTween>([t] { return t->LocalPosition(); },
                                                [t](const glm::vec3& p) { t->SetLocalPosition(p); }, localEnd,
                                                jumpPower, jumps, duration),
                    t);
}

} // namespace fe
