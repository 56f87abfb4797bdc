#pragma once
// Runs the game: opens the window and GL context, makes the world with its renderer, desktop services
// and sound, lets the bootstrap build the first scene, and drives the frame loop at the target frame
// rate until the window closes or the frame count is reached. Pauses while unfocused or minimised.

#include "app/AppOptions.h"

#include <functional>

namespace fe {
class World;
}

namespace frostova {

class App {
public:
    explicit App(AppOptions options) : options_(std::move(options)) {}

    // Builds the first scene; the game replaces the demo scene here.
    std::function<void(fe::World&)> bootstrap;

    // Exit code: 0 on a clean run, non-zero (with a message on stderr) when start-up fails:
    // 1 unexpected error, 2 no window, 3 no renderer, 4 screenshot not written, 5 bad game data.
    int Run();

private:
    void InstallServices(fe::World& world);
    bool WriteScreenshot(fe::World& world);

    AppOptions options_;
};

} // namespace frostova
