/*
 * Hides all pieces at start and, on a level with a dress, drops them in after the pull-up.
 * ShowDress gives each ring a routine with a later start, ring 2 at 3.3 s by default. The routine
 * spaces the pieces by pair and Drop builds each fall.
 */
#include "game/decorating/DressSystemStrawberry.h"

#include "game/core/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"

namespace frostova {

namespace {
constexpr float kRingStagger = 0.65f;
constexpr float kPairStagger = 0.1f;
constexpr float kDropHeight = 3.0f;
} // namespace

void DressSystemStrawberry::Start() {
    for (Ring& ring : rings)
        for (auto& piece : ring.pieces)
            if (piece) piece->gameObject()->SetActive(false);
    if (GameManager::instance && GameManager::GetCurrentLevelData().hasDress)
        pullUp_.Add(this, &DressSystemStrawberry::ShowDress);
}

void DressSystemStrawberry::OnDestroy() {
    pullUp_.Remove();
}

void DressSystemStrawberry::ShowDress() {
    for (std::size_t r = 0; r < rings.size(); ++r)
        StartRoutine(RingRoutine(static_cast<int>(r), initialDelay + kRingStagger * static_cast<float>(r)));
}

fe::Routine DressSystemStrawberry::RingRoutine(int ring, float delay) {
    int pair = 0, nextPair = 0;
    co_await fe::Wait(delay);
    const auto& pieces = rings[static_cast<std::size_t>(ring)].pieces;
    for (std::size_t j = 0; j < pieces.size(); ++j) {
        // Piece 0 falls alone, 1 and 2 wait 0.1 s, 3 and 4 wait 0.2 s.
        if (pieces[j]) Drop(pieces[j].Get(), static_cast<float>(pair) * kPairStagger);
        if (static_cast<int>(j) >= nextPair) {
            nextPair += 2;
            pair += 1;
        }
    }
}

void DressSystemStrawberry::Drop(fe::Transform* piece, float wait) {
    piece->gameObject()->SetActive(true);
    piece->SetLocalScale(glm::vec3(0.0f));
    // The lift is in world space but the fall ends at local y 0, so the piece lands level with its
    // parent's origin whatever height it started from.
    piece->SetPosition(piece->Position() + glm::vec3(0.0f, kDropHeight, 0.0f));
    // The random size replaces the piece's own scale.
    float size = gameObject()->OwnerWorld().Rng().Range(0.9f, 1.2f);
    fe::TweenManager::Current()
        .CreateSequence()
        .SetTarget(piece)
        .AppendInterval(wait)
        .Append(fe::TweenLocalMoveAxis(piece, fe::Axis::Y, 0.0f, 2.0f).SetEase(fe::Ease::OutBounce))
        .Join(fe::TweenScale(piece, size, 0.5f).SetEase(fe::Ease::OutBack));
}

} // namespace frostova
