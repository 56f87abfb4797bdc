#pragma once
// The one long-lived owner of progress: the master level data, the current level and the number of
// levels finished, kept in the preference store and reported to analytics on the first pass. It
// survives scene changes; a later copy (its scene loaded again) destroys itself.

#include "game/core/LevelDataContainer.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace frostova {

enum class LevelStatus;

class GameManager : public fe::Component {
public:
    static constexpr const char* LevelKey = "Frostova_Level";
    static constexpr const char* PlayedLevelKey = "Frostova_PlayedLevel";

    static fe::Ref<GameManager> instance;

    std::shared_ptr<LevelDataContainer> MasterData;
    int currentLevelIndex = 0;
    int playedLevelCount = 0;
    std::vector<int> clientIndexList;
    int starCount = 0;

    // Read the single instance; callers rely on it existing.
    static int GetCurrentLevel();
    static LevelData& GetCurrentLevelData();
    static int GetPlayedLevel();
    static LevelDataContainer& GetMasterData();

    void OnGameStart();
    void OnGameComplete();

protected:
    void Awake() override;
    void Start() override;

private:
    int LevelCount() const;
    void SendLevelEvent(LevelStatus status) const;
};

} // namespace frostova
