/*
 * Counts Init calls and holds their callbacks until a test fires them by hand.
 */
#include "engine/platform/analytics/RecordingFacebookSdk.h"

namespace fe {

void RecordingFacebookSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
    ++initCalls;
    // A later Init replaces both callbacks. They are kept after use, so CompleteInit and HideGame
    // can fire them repeatedly.
    onInitComplete_ = std::move(onInitComplete);
    onHideGame_ = std::move(onHideGame);
}

bool RecordingFacebookSdk::CompleteInit(bool nowInitialized) {
    if (initCalls == 0) return false;
    initialized = nowInitialized;
    if (onInitComplete_) onInitComplete_();
    return true;
}

bool RecordingFacebookSdk::HideGame(bool isGameShown) {
    if (!onHideGame_) return false;
    onHideGame_(isGameShown);
    return true;
}

} // namespace fe
