#pragma once
// What the app does differently on the desktop and in the browser: the GL context it asks for, the
// platform services it installs and how it waits for the next frame (the browser must get control
// back every frame to show it). app/Platform.cpp is the desktop's, app/web/Platform.cpp the browser's.

#include <chrono>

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
    // Returns at `next` at the earliest; `mayRush` lets a deterministic offscreen run skip the wait.
    static void WaitForFrame(Clock::time_point next, bool mayRush);
};

} // namespace frostova
