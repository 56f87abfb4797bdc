#pragma once
// What the app does differently on the desktop and in the browser: the GL context it asks for, the
// platform services it installs and how it waits for the next frame (the browser must get control
// back every frame to show it). app/Platform.cpp is the desktop's, app/web/Platform.cpp the browser's.

#include <chrono>
#include <functional>

namespace fe {
class World;
struct WindowSettings;
} // namespace fe

namespace frostova {

class Platform {
public:
    using Clock = std::chrono::steady_clock;

    static void AdjustWindow(fe::WindowSettings& settings);
    static void InstallServices(fe::World& world, bool offscreen);
    // Calls `frame` until it returns false. The desktop loops here; the browser calls it from its own
    // frame callback and ends the program with `code` after the last one, so in the browser this
    // never returns. noexcept (as is App::Run) so that the calls leading here are plain calls, which
    // keeps the callers' locals alive for the browser's callbacks.
    static void RunFrames(std::function<bool()>& frame, const int& code) noexcept;
    // Returns at `next` at the earliest; `mayRush` lets a deterministic offscreen run skip the wait.
    // The browser paces frames itself (its display refresh), so there it returns at once.
    static void WaitForFrame(Clock::time_point next, bool mayRush);
};

} // namespace frostova
