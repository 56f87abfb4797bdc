#pragma once
// Facebook port for tests: records calls; initialisation completes when the test says so.

#include "engine/platform/analytics/FacebookSdkPort.h"

namespace fe {

class RecordingFacebookSdk : public FacebookSdkPort {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
    void ActivateApp() override { ++activations; }

    // Sets the initialised flag, then runs the init-complete callback; false when Init was not called.
    bool CompleteInit(bool nowInitialized);
    // Runs the hide-game callback as the SDK does when the game loses or regains the screen.
    bool HideGame(bool isGameShown);

    bool initialized = false;
    int initCalls = 0;
    int activations = 0;

private:
    std::function<void()> onInitComplete_;
    std::function<void(bool)> onHideGame_;
};

} // namespace fe
