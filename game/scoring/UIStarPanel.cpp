/*
 * Start shrinks the filled stars to nothing, Show queues a staggered pop for the earned ones, and
 * OnDestroy kills the tweens still aimed at them. Show never resets a scale, so the pop from zero
 * depends on Start having run first.
 */
#include "game/scoring/UIStarPanel.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace frostova {

namespace {

constexpr float kStarGap = 0.1f; // seconds between two stars, and before the first
constexpr float kPopScale = 1.5f;
constexpr float kPopTime = 0.1f;
constexpr float kSettleTime = 0.05f;

} // namespace

void UIStarPanel::Start() {
    for (UIStar& star : m_StarList)
        if (star.StarImage) star.StarImage->transform()->SetLocalScale(glm::vec3(0.0f));
}

void UIStarPanel::OnDestroy() {
    for (UIStar& star : m_StarList)
        if (star.StarImage) fe::TweenManager::Current().KillTarget(star.StarImage->transform());
}

void UIStarPanel::Show(int starCount) {
    // Capping at the row's length keeps the index valid: asking for 5 in a row of 3 shows 3.
    int shown = std::min<int>(starCount, static_cast<int>(m_StarList.size()));
    for (int k = 0; k < shown; ++k) {
        fe::Image* image = m_StarList[static_cast<std::size_t>(k)].StarImage.Get();
        if (!image) continue;
        fe::Transform* star = image->transform();
        fe::Ref<fe::Transform> target = star;
        fe::Ref<fe::ParticleSystem> sparkle;
        if (static_cast<std::size_t>(k) < sparkles.size()) sparkle = sparkles[static_cast<std::size_t>(k)];
        // The third star (k = 2) starts at 0.3 s, peaks at scale 1.5 at 0.4 s and settles to 1 by
        // about 0.45 s.
        fe::TweenScale(star, kPopScale, kPopTime)
            .SetDelay(kStarGap * static_cast<float>(k + 1))
            .OnComplete([target, sparkle] {
                if (target) fe::TweenScale(target.Get(), 1.0f, kSettleTime);
                if (sparkle) sparkle->Play();
            });
    }
}

} // namespace frostova
