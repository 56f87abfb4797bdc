#pragma once
// The game's door to the analytics services. For now it records the level events it is asked to send
// (in the order the services would get them) until it is wired to the engine's analytics ports.

#include "game/core/Singleton.h"
#include "game/services/LevelStatus.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace frostova {

class AnalyticsManager : public fe::Component {
public:
    static fe::Ref<AnalyticsManager> Instance;

    struct SentEvent {
        std::string service; // "GameAnalytics" or "Firebase"
        LevelStatus status;
        std::string level;
        std::string score;
    };
    std::vector<SentEvent> sent;

    void LevelEvent(LevelStatus status, const std::string& level, const std::string& score = "");
    void GameAnalyticsProgressionEvent(LevelStatus status, const std::string& level,
                                       const std::string& score = "");
    void FirebaseLevelEvent(LevelStatus status, const std::string& level, const std::string& score = "");

protected:
    void Awake() override { Singleton::Claim(Instance, this, Singleton::Kind::LastWins); }
};

} // namespace frostova
