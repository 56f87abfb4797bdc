/*
 * Turns linear progress into eased progress: EaseValue settles both ends itself, then picks one
 * formula per ease. The power, expo and circ families are written as in curves only, and Out and
 * InOut derive the rest from them. Bounce is built the other way round, from its out curve, while
 * in-out back and in-out elastic have formulas of their own.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fe {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// In-out built from the in curve: first half sped up, second half mirrored.
template <class In>
float InOut(In in, float t) {
    // With a quadratic, t = 0.25 gives in(0.5) / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}
template <class In>
float Out(In in, float t) {
    // Runs the in curve backwards and upside down: a quadratic at 0.25 gives 1 - 0.75 * 0.75 =
    // 0.4375.
    return 1.0f - in(1.0f - t);
}

float InPower(float t, int power) {
    float r = 1.0f;
    for (int i = 0; i < power; ++i)
        r *= t;
    return r;
}

float InSine(float t) {
    return 1.0f - std::cos(t * kPi / 2.0f);
}
float InExpo(float t) {
    // The power alone would give 2^-10 at t = 0, not 0.
    return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
}
float InCirc(float t) {
    // The clamp keeps the root's argument from going negative, which would give NaN.
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
float InBack(float t) {
    // The squared term wins early on and pulls the curve below 0: t = 0.5 gives about -0.088.
    return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
}

float InElastic(float t) {
    constexpr float c4 = 2.0f * kPi / 3.0f;
    // The power makes the swings grow towards the end. At t = 1 it is 1 and the sine's angle is
    // -pi/2, so the curve arrives at 1.
    return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c4);
}

float OutBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    // Four parabolas, each meeting the next at height 1. Shifting t centres each later one on its
    // lowest point: the second dips to 0.75 at t = 1.5 / 2.75.
    if (t < 1.0f / d1) return n1 * t * t;
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

float InOutBack(float t) {
    constexpr float c2 = kBackOvershoot * 1.525f;
    float u = 2.0f * t;
    // The halves must meet: at t = 0.5, u is 1 and both formulas give 0.5.
    return t < 0.5f ? (u * u * ((c2 + 1.0f) * u - c2)) / 2.0f
                    : ((u - 2.0f) * (u - 2.0f) * ((c2 + 1.0f) * (u - 2.0f) + c2) + 2.0f) / 2.0f;
}

float InOutElastic(float t) {
    constexpr float c5 = 2.0f * kPi / 4.5f;
    // At t = 0.5 the angle is -pi/2 and s is -1, so both halves below give 0.5.
    float s = std::sin((20.0f * t - 11.125f) * c5);
    return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * s) / 2.0f
                    : (std::exp2(-20.0f * t + 10.0f) * s) / 2.0f + 1.0f;
}

} // namespace

float EaseValue(Ease ease, float t) {
    // Both ends skip the formulas, so rounding cannot leave them slightly off 0 or 1; progress
    // outside the range is held at the nearer end.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Fixes the exponent, giving the one-argument curve that Out and InOut expect.
    auto pow = [](int n) { return [n](float x) { return InPower(x, n); }; };
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return InSine(t);
    case Ease::OutSine:
        return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return Out(pow(2), t);
    case Ease::InOutQuad:
        return InOut(pow(2), t);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return Out(pow(3), t);
    case Ease::InOutCubic:
        return InOut(pow(3), t);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return Out(pow(4), t);
    case Ease::InOutQuart:
        return InOut(pow(4), t);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return Out(pow(5), t);
    case Ease::InOutQuint:
        return InOut(pow(5), t);
    case Ease::InExpo:
        return InExpo(t);
    case Ease::OutExpo:
        return Out(InExpo, t);
    case Ease::InOutExpo:
        return InOut(InExpo, t);
    case Ease::InCirc:
        return InCirc(t);
    case Ease::OutCirc:
        return Out(InCirc, t);
    case Ease::InOutCirc:
        return InOut(InCirc, t);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return Out(InBack, t);
    case Ease::InOutBack:
        return InOutBack(t);
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        return Out(InElastic, t);
    case Ease::InOutElastic:
        return InOutElastic(t);
    case Ease::InBounce:
        return InBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return InOut(InBounce, t);
    }
    return t;
}

} // namespace fe
