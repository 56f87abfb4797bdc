/*
 * Counts completed levels as the difference between the played count now and the first one seen: a
 * start at 7 and a reading of 9 give 2.
 */
#include "game/setup/LevelLimit.h"

#include "game/core/GameManager.h"

#include "engine/core/Log.h"

namespace frostova {

void LevelLimit::Update() {
    if (!GameManager::instance) return;
    int played = GameManager::GetPlayedLevel();
    if (!firstPlayed_) firstPlayed_ = played;
    int completed = played - *firstPlayed_;
    if (completed == completed_) return;
    completed_ = completed;
    fe::Log::Info("levels: {} of {} completed", completed_, levels);
}

} // namespace frostova
