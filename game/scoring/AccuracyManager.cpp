/*
 * Compares the player's choices with the current level's order and turns the result into a star
 * count. Select events store the choices, the pour-complete events score creams and glitter, and
 * the end of photo mode scores background and effect before summing all four. A choice must arrive
 * before its stage is scored to count. The stars are left in a static and in GameManager, where
 * the payment, like and follower code picks them up.
 */
#include "game/scoring/AccuracyManager.h"

#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/decorating/BackgroundColorManager.h"
#include "game/photo_mode/PhotoModeEffectManager.h"

#include "engine/core/Log.h"

namespace frostova {

int AccuracyManager::starCount = 0;

namespace {

constexpr int kFull = 100;

// The deduction for one wrong cream: a whole share of 100, truncated once (three wrong give 1, not 0).
int CreamStep(std::size_t count) {
    // Reached when there are neither pours nor an order; it avoids a division by zero, and the
    // caller's loop then has nothing to deduct.
    if (count == 0) return kFull;
    // Three creams give 33.33, cut to 33; four give exactly 25.
    return static_cast<int>(1.0f / static_cast<float>(count) * 100.0f);
}

} // namespace

// --- subscriptions

// The order matters: at the end of photo mode the background and effect are scored before the sum.
void AccuracyManager::Start() {
    GameFlowManager* flow = GameFlowManager::instance;
    BackgroundColorManager* background = BackgroundColorManager::instance;
    PhotoModeEffectManager* effects = PhotoModeEffectManager::instance;
    if (flow) flow->OnCreamSelect.Subscribe(this, &AccuracyManager::OnCreamSelect);
    if (flow) flow->OnCreamPourCompleteEvent.Subscribe(this, &AccuracyManager::CalculateCreamAccuracy);
    if (flow) flow->OnGlitterSelectEvent.Subscribe(this, &AccuracyManager::OnGlitterSelect);
    if (flow) flow->OnGlitterPourCompleteEvent.Subscribe(this, &AccuracyManager::CalculateGlitterAccuracy);
    if (background) background->OnBGColorSelectEvent.Subscribe(this, &AccuracyManager::OnBGColorSelect);
    if (flow) flow->OnPhotoModeEndEvent.Subscribe(this, &AccuracyManager::CalculateBGColorAccuracy);
    if (effects) effects->OnEffectSelectEvent.Subscribe(this, &AccuracyManager::OnEffectSelect);
    if (flow) flow->OnPhotoModeEndEvent.Subscribe(this, &AccuracyManager::CalculateEffectAccuracy);
    if (flow) flow->OnPhotoModeEndEvent.Subscribe(this, &AccuracyManager::CalculateFinalAccuracy);
}

void AccuracyManager::OnDestroy() {
    // Instances are looked up again instead of remembered, so a manager that is null by now is
    // skipped.
    if (GameFlowManager* flow = GameFlowManager::instance) {
        flow->OnCreamSelect.Unsubscribe(this, &AccuracyManager::OnCreamSelect);
        flow->OnCreamPourCompleteEvent.Unsubscribe(this, &AccuracyManager::CalculateCreamAccuracy);
        flow->OnGlitterSelectEvent.Unsubscribe(this, &AccuracyManager::OnGlitterSelect);
        flow->OnGlitterPourCompleteEvent.Unsubscribe(this, &AccuracyManager::CalculateGlitterAccuracy);
        flow->OnPhotoModeEndEvent.Unsubscribe(this, &AccuracyManager::CalculateBGColorAccuracy);
        flow->OnPhotoModeEndEvent.Unsubscribe(this, &AccuracyManager::CalculateEffectAccuracy);
        flow->OnPhotoModeEndEvent.Unsubscribe(this, &AccuracyManager::CalculateFinalAccuracy);
    }
    if (BackgroundColorManager* background = BackgroundColorManager::instance)
        background->OnBGColorSelectEvent.Unsubscribe(this, &AccuracyManager::OnBGColorSelect);
    if (PhotoModeEffectManager* effects = PhotoModeEffectManager::instance)
        effects->OnEffectSelectEvent.Unsubscribe(this, &AccuracyManager::OnEffectSelect);
}

// --- picks: the last choice of each option wins

void AccuracyManager::OnCreamSelect(int index) {
    // Creams pile up instead of replacing one another, because scoring compares them by position.
    selectedCreams.push_back(index);
}

void AccuracyManager::OnGlitterSelect(int index) {
    selectedGlitter = index;
}

void AccuracyManager::OnBGColorSelect(int index) {
    selectedBGColor = index;
}

void AccuracyManager::OnEffectSelect(int index) {
    selecteEffect = index;
}

// --- stage scores

void AccuracyManager::CalculateCreamAccuracy() {
    if (!GameManager::instance) return;
    // Scoring starts full and only deducts. With the order 1, 2, 3 and the pours 1, 3, 2 the step
    // is 33 and two positions differ, which leaves 34.
    creamStageAccuracy = kFull;
    for (IngredientType cream : GameManager::GetCurrentLevelData().correctCreams)
        correctCreams.push_back(static_cast<int>(cream));
    // Without a single pour the order's own count sets the step, so every missing cream still costs.
    int step = CreamStep(selectedCreams.empty() ? correctCreams.size() : selectedCreams.size());
    // Position by position: the right creams in another order are wrong, a missing pour too.
    for (std::size_t i = 0; i < correctCreams.size(); ++i)
        if (i >= selectedCreams.size() || correctCreams[i] != selectedCreams[i]) creamStageAccuracy -= step;
}

void AccuracyManager::CalculateGlitterAccuracy() {
    if (!GameManager::instance) return;
    const LevelData& level = GameManager::GetCurrentLevelData();
    glitterStageAccuracy = kFull;
    // A level without glitter keeps the full 100, so its sum is judged on the same scale as the
    // others.
    if (level.hasGlitters && selectedGlitter != static_cast<int>(level.correctGlitter))
        glitterStageAccuracy = 0;
}

void AccuracyManager::CalculateBGColorAccuracy() {
    if (!GameManager::instance) return;
    // All or nothing; until the first pick the choice is 0 and is compared as such.
    bgColorAccuracy =
        selectedBGColor == static_cast<int>(GameManager::GetCurrentLevelData().correctBgColor) ? kFull : 0;
}

void AccuracyManager::CalculateEffectAccuracy() {
    if (!GameManager::instance) return;
    effectAccuracy =
        selecteEffect == static_cast<int>(GameManager::GetCurrentLevelData().correctEffect) ? kFull : 0;
}

void AccuracyManager::CalculateFinalAccuracy() {
    int sum = creamStageAccuracy + glitterStageAccuracy + bgColorAccuracy + effectAccuracy;
    // The sum reaches 400 at most. Three full stages and a failed one give 300 and 3 stars, two
    // give 200 and 2 stars, and one gives 100 and 1 star, which is also the least this can return.
    starCount = sum >= 244 ? 3 : sum >= 124 ? 2 : 1;
    // Followers are drawn from this copy, while payment and likes read the static, so both have to
    // be set together.
    if (GameManager::instance) GameManager::instance->starCount = starCount;
    fe::Log::Info("{}", starCount);
}

} // namespace frostova
