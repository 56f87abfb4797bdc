#pragma once
// Runs the game: opens the window and GL context, makes the world with its renderer, platform services
// and sound, lets the bootstrap build the first scene, and drives the frame loop at the target frame
// rate (in the browser, at its display refresh) until the window closes or the frame count is reached.
// Pauses while unfocused or minimised on the desktop.

#include "app/AppOptions.h"
#include "app/Platform.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace fe {
class SdlWindow;
class World;
} // namespace fe

namespace frostova {

class App {
public:
    explicit App(AppOptions options);
    ~App();

    // Builds the first scene; the game replaces the demo scene here.
    std::function<void(fe::World&)> bootstrap;
    // Asked after every frame: an exit code ends the run (a message, if any, goes to stderr).
    std::function<std::optional<int>(std::string& message)> finished;

    // Exit code: 0 on a clean run, non-zero (with a message on stderr) when start-up fails:
    // 1 unexpected error, 2 no window, 3 no renderer, 4 screenshot not written, 5 bad game data;
    // or the code `finished` gave.
    int Run() noexcept;

    // Writes the frame being drawn to a PNG once it is done (a script's screenshot step).
    void RequestScreenshot(std::filesystem::path path) { requestedShot_ = std::move(path); }

private:
    using Clock = Platform::Clock;

    std::unique_ptr<fe::SdlWindow> OpenWindow() const;
    // Renderer, services and the first scene; an exit code when one of them fails.
    std::optional<int> Start(fe::World& world, const std::filesystem::path& assets);
    void InstallServices(fe::World& world);
    // One frame; false once the run is over, with its exit code in `code_`.
    bool Frame(fe::World& world);
    bool Closed(fe::World& world);
    void Advance(fe::World& world);
    std::optional<int> AskFinished();
    void WaitForNextFrame(fe::World& world);
    bool Stop(int code);
    bool WriteScreenshot(fe::World& world, const std::filesystem::path& path);

    AppOptions options_;
    std::optional<std::filesystem::path> requestedShot_;
    std::unique_ptr<fe::SdlWindow> window_;
    Clock::time_point last_;
    Clock::time_point nextFrame_;
    long frame_ = 0;
    bool rendered_ = false;
    int code_ = 0;
};

} // namespace frostova
