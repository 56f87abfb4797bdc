#include "game/core/GameManager.h"

#include "game/core/Singleton.h"
#include "game/core/StoredCount.h"
#include "game/services/AnalyticsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"

namespace frostova {

fe::Ref<GameManager> GameManager::instance;

int GameManager::GetCurrentLevel() {
    return instance->currentLevelIndex;
}

LevelData& GameManager::GetCurrentLevelData() {
    return instance->MasterData->LevelData.at(static_cast<std::size_t>(instance->currentLevelIndex));
}

int GameManager::GetPlayedLevel() {
    return instance->playedLevelCount;
}

LevelDataContainer& GameManager::GetMasterData() {
    return *instance->MasterData;
}

void GameManager::Awake() {
    if (!Singleton::Claim(instance, this, Singleton::Kind::FirstWinsCopyDestroyed)) return;
    fe::World& world = gameObject()->OwnerWorld();
    world.Scenes().DontDestroyOnLoad(gameObject());
    fe::Prefs& prefs = world.Service<fe::Prefs>();
    currentLevelIndex = prefs.GetInt(LevelKey, 0);
    playedLevelCount = StoredCount::Read(prefs, PlayedLevelKey);
    // A stored index past the level list (an update shipped fewer levels) would index nothing;
    // play on from the first level, as the wrap does.
    if (currentLevelIndex < 0 || (MasterData && currentLevelIndex >= LevelCount())) currentLevelIndex = 0;
}

void GameManager::Start() {
    fe::Time::SetTargetFrameRate(60);
}

int GameManager::LevelCount() const {
    return MasterData ? static_cast<int>(MasterData->LevelData.size()) : 0;
}

void GameManager::OnGameStart() {
    if (playedLevelCount >= LevelCount()) return;
    SendLevelEvent(LevelStatus::START);
}

void GameManager::OnGameComplete() {
    ++currentLevelIndex;
    playedLevelCount = StoredCount::Add(playedLevelCount, 1);
    if (currentLevelIndex >= LevelCount()) currentLevelIndex = 0;
    fe::Prefs& prefs = gameObject()->OwnerWorld().Service<fe::Prefs>();
    prefs.SetInt(LevelKey, currentLevelIndex);
    prefs.SetInt(PlayedLevelKey, playedLevelCount);
    if (playedLevelCount >= LevelCount()) return;
    // The index of the next level to play, not of the one just finished.
    SendLevelEvent(LevelStatus::COMPLETE);
}

void GameManager::SendLevelEvent(LevelStatus status) const {
    AnalyticsManager* analytics = AnalyticsManager::Instance;
    if (!analytics) return;
    std::string level = std::to_string(currentLevelIndex);
    analytics->GameAnalyticsProgressionEvent(status, level);
    analytics->FirebaseLevelEvent(status, level);
}

} // namespace frostova
