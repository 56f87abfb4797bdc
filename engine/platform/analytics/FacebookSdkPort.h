#pragma once
// The calls the game makes on the Facebook SDK: is it initialised, initialise it (with an init-complete
// and a hide-game callback, both answered on the main thread) and the app-activation event.

#include <functional>

namespace fe {

class FacebookSdkPort {
public:
    virtual ~FacebookSdkPort() = default;
    virtual bool IsInitialized() const = 0;
    // `onHideGame` receives whether the game is shown.
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace fe
