#include "game/scoring/FollowerManager.h"

#include "game/core/GameManager.h"
#include "game/core/StoredCount.h"
#include "game/core/Utility.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <glm/vec4.hpp>

namespace frostova {

namespace {

struct Popularity {
    glm::vec4 color;
    float angle;          // degrees about the screen axis; the arrow points up at 0
    int minGain, maxGain; // the upper bound is excluded
};

// By star count, 1 to 3.
constexpr Popularity kPopularity[] = {
    {{1.0f, 0.0f, 0.0f, 1.0f}, 180.0f, 1, 10},
    {{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}, 180.0f, 10, 100},
    {{0.0f, 1.0f, 0.0f, 1.0f}, 0.0f, 100, 500},
};

constexpr float kTurnTime = 0.5f;
constexpr float kCountTime = 2.0f;

} // namespace

fe::Prefs& FollowerManager::Prefs() const {
    return gameObject()->OwnerWorld().Service<fe::Prefs>();
}

void FollowerManager::Start() {
    followerCount = StoredCount::Read(Prefs(), followerCountKey);
    if (followerCountText) followerCountText->SetText(Utility::FormatN0(followerCount));
    if (glowImg) glowImg->SetAlpha(0.0f);
    Invoke(&FollowerManager::UpdatePopularity, 0.3f);
}

void FollowerManager::OnDestroy() {
    // The punch loops without end, so it has to be stopped here if the object goes while the count
    // is still running.
    Utility::KillTween(arrowPunch_, false);
    if (glowImg) fe::TweenManager::Current().KillTarget(glowImg.Get());
}

void FollowerManager::UpdatePopularity() {
    int stars = GameManager::instance ? GameManager::instance->starCount : 0;
    if (stars <= 0 || stars > static_cast<int>(std::size(kPopularity))) return; // nothing scored this run
    const Popularity& p = kPopularity[stars - 1];
    int gain = gameObject()->OwnerWorld().Rng().Range(p.minGain, p.maxGain);

    if (popularityArrowImg) {
        fe::TweenColor(popularityArrowImg.Get(), p.color, kTurnTime);
        fe::Transform* arrow = popularityArrowImg->transform();
        fe::TweenLocalRotate(arrow, glm::vec3(0.0f, 0.0f, p.angle), kTurnTime, fe::RotateMode::Shortest);
        arrowPunch_ = fe::TweenPunchScale(arrow, glm::vec3(0.2f), 0.3f, 10, 1.0f).SetLoops(-1);
    }
    int total = StoredCount::Add(followerCount, gain);
    if (glowImg) fe::TweenAlpha(glowImg.Get(), 1.0f, 0.3f).SetLoops(-1, fe::LoopType::Restart);
    if (Utility* utility = Utility::instance) {
        // The count runs on the common scene's Utility and may end after the shop has gone.
        fe::Ref<FollowerManager> self = this;
        utility->UpdateText(followerCountText, followerCount, total, kCountTime, {}, [self] {
            if (self) self->OnFollowerCountComplete();
        });
    } else {
        if (followerCountText) followerCountText->SetText(Utility::FormatN0(total));
        OnFollowerCountComplete();
    }
    Prefs().SetInt(followerCountKey, total);
}

void FollowerManager::OnFollowerCountComplete() {
    Utility::KillTween(arrowPunch_, false);
    if (glowImg) {
        // The endless glow drives the same alpha, so it has to go before the fade-out starts.
        fe::TweenManager::Current().KillTarget(glowImg.Get());
        fe::TweenAlpha(glowImg.Get(), 0.0f, 1.0f);
    }
}

} // namespace frostova
