#include "game/services/AnalyticsManager.h"

namespace frostova {

fe::Ref<AnalyticsManager> AnalyticsManager::Instance;

void AnalyticsManager::LevelEvent(LevelStatus status, const std::string& level, const std::string& score) {
    GameAnalyticsProgressionEvent(status, level, score);
    FirebaseLevelEvent(status, level, score);
}

void AnalyticsManager::GameAnalyticsProgressionEvent(LevelStatus status, const std::string& level,
                                                     const std::string& score) {
    sent.push_back({"GameAnalytics", status, level, score});
}

void AnalyticsManager::FirebaseLevelEvent(LevelStatus status, const std::string& level,
                                          const std::string& score) {
    sent.push_back({"Firebase", status, level, score});
}

} // namespace frostova
