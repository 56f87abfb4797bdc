/*
 * Evaluates a colour ramp from two separate key lists, one for colour and one for alpha. SetKeys
 * clamps and sorts both, which the binary search in Sample relies on. Evaluate samples each list
 * at the same clamped time and joins the results.
 */
#include "engine/core/Gradient.h"

#include <algorithm>
#include <glm/common.hpp>

namespace fe {

namespace {

// Shared by colour and alpha keys: finds the pair around t and blends (or holds) between them.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // Finds the first key later than t. The two returns above ensure that it exists and has a
    // predecessor.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    auto prev = next - 1;
    if (mode == GradientMode::Fixed) return get(*next);
    float span = next->time - prev->time;
    // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.1 / 0.4 = 0.25.
    float f = span > 0.0f ? (t - prev->time) / span : 1.0f;
    return glm::mix(get(*prev), get(*next), f);
}

template <class Key>
void SortByTime(std::vector<Key>& keys) {
    for (auto& k : keys)
        k.time = std::clamp(k.time, 0.0f, 1.0f);
    // Stable, so keys with equal times keep their given order and form a hard step: earlier times
    // blend towards the first of them, later times start from the last.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

} // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode mode)
    : mode_(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::Constant(const glm::vec4& color) {
    return Gradient({{glm::vec3(color), 0.0f}}, {{color.a, 0.0f}});
}

Gradient Gradient::Between(const glm::vec4& from, const glm::vec4& to) {
    return Gradient({{glm::vec3(from), 0.0f}, {glm::vec3(to), 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SortByTime(colorKeys);
    SortByTime(alphaKeys);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

glm::vec4 Gradient::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    return glm::vec4(EvaluateColor(t), EvaluateAlpha(t));
}

glm::vec3 Gradient::EvaluateColor(float t) const {
    return Sample(colorKeys_, t, mode_, glm::vec3(1.0f), [](const GradientColorKey& k) { return k.color; });
}

float Gradient::EvaluateAlpha(float t) const {
    return Sample(alphaKeys_, t, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
}

} // namespace fe
