/*
 * Hides all flower pieces at start and, on a level with a dress, reveals them after the pull-up.
 * ShowDress starts one routine per non-empty ring, each waiting for its own start time. The
 * routine then gives every piece its pair's delay, and Reveal builds the sequence that grows and
 * turns it.
 */
#include "game/decorating/DressSystemFlower.h"

#include "game/core/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace frostova {

namespace {
constexpr float kRingStagger = 0.2f;
constexpr float kPairStagger = 0.12f;
} // namespace

void DressSystemFlower::Start() {
    for (Ring& ring : rings)
        for (auto& piece : ring.flowerPieces)
            if (piece) piece->gameObject()->SetActive(false);
    if (GameManager::instance && GameManager::GetCurrentLevelData().hasDress)
        pullUp_.Add(this, &DressSystemFlower::ShowDress);
}

void DressSystemFlower::OnDestroy() {
    pullUp_.Remove();
}

void DressSystemFlower::ShowDress() {
    for (std::size_t r = 0; r < rings.size(); ++r) {
        // An empty ring has nothing to reveal; the rings after it keep their own times.
        if (rings[r].flowerPieces.empty()) continue;
        StartRoutine(RingRoutine(static_cast<int>(r), initialDelay + kRingStagger * static_cast<float>(r)));
    }
}

fe::Routine DressSystemFlower::RingRoutine(int ring, float delay) {
    int pair = 0, nextPair = 0;
    const auto& pieces = rings[static_cast<std::size_t>(ring)].flowerPieces;
    // Read before Reveal sets the front piece to zero scale; the whole ring settles at this one
    // size. front() needs a non-empty ring, which ShowDress ensures.
    const glm::vec3 scale = pieces.front() ? pieces.front()->LocalScale() : glm::vec3(1.0f);
    co_await fe::Wait(delay);
    for (std::size_t j = 0; j < pieces.size(); ++j) {
        // Pieces 0, 1, 2, 3 and 4 wait 0, 0.12, 0.12, 0.24 and 0.24 s: the pair number rises after
        // each even index.
        if (pieces[j]) Reveal(pieces[j].Get(), static_cast<float>(pair) * kPairStagger, scale);
        // Piece 0 alone, then two by two.
        if (static_cast<int>(j) >= nextPair) {
            nextPair += 2;
            pair += 1;
        }
    }
}

void DressSystemFlower::Reveal(fe::Transform* piece, float wait, glm::vec3 scale) {
    piece->gameObject()->SetActive(true);
    // Zero scale keeps the active piece unseen during its wait.
    piece->SetLocalScale(glm::vec3(0.0f));
    // A turn about the piece's own axes, from wherever it stands when the turn begins.
    glm::quat turn = fe::Transform::FromEuler({piece->LocalEulerAngles().x, targetYRot, targetZRot});
    fe::TweenManager::Current()
        .CreateSequence()
        .SetTarget(piece)
        .AppendInterval(wait)
        .Append(fe::TweenScale(piece, 1.1f * scale, 0.6f).SetEase(fe::Ease::OutBack))
        .Join(fe::TweenLocalRotate(piece, turn, 1.0f).SetRelative().SetEase(fe::Ease::OutBack))
        .Append(fe::TweenScale(piece, scale, 0.3f));
}

} // namespace frostova
