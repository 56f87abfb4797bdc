#include "game/setup/MonkeyWatchdog.h"

namespace frostova {

void MonkeyWatchdog::Frame(const std::string& stage, float deltaTime, int gestures) {
    if (stage != stage_) {
        stage_ = stage;
        stalled_ = 0.0f;
        gestures_ = 0;
    }
    stalled_ += deltaTime;
    gestures_ += gestures;
}

} // namespace frostova
