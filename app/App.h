#pragma once
// Runs the game: opens the window and GL context, makes the world with its renderer, lets the
// bootstrap build the first scene, and drives the frame loop at the target frame rate until the window
// closes or the frame count is reached. Pauses while the window is unfocused or minimised.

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

    // Exit code: 0 on a clean run, non-zero (with a message on stderr) when start-up fails.
    int Run();

private:
    bool WriteScreenshot(fe::World& world);

    AppOptions options_;
};

} // namespace frostova
