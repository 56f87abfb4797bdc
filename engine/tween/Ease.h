#pragma once
// Easing curves for value animations: linear and the Penner set. An ease maps linear progress in
// [0, 1] to eased progress; 0 maps to exactly 0 and 1 to exactly 1, back and elastic overshoot between.

namespace fe {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of every tween that names none. Sequences default to Linear so their steps keep their timing.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Overshoot of the back eases.
inline constexpr float kBackOvershoot = 1.70158f;

float EaseValue(Ease ease, float t);

} // namespace fe
