#include "app/Platform.h"

#include "app/AssetFolder.h"

#include "engine/platform/sdl/SdlDesktopServices.h"
#include "engine/platform/sdl/SdlWindow.h"

#include <thread>

namespace frostova {

void Platform::AdjustWindow(fe::WindowSettings& settings) {
    settings.icon = AssetFolder::Find() / "ui" / "app_icon.svg";
    settings.appId = "io.github.frostova.Frostova"; // packaging/<id>.desktop
}

void Platform::InstallServices(fe::World& world, bool offscreen) {
    fe::SdlDesktopServices::Install(world, offscreen ? fe::SdlDesktopServices::Mode::Offscreen
                                                     : fe::SdlDesktopServices::Mode::Desktop);
}

// The exit code is unused because App::Run returns it itself once this loop ends.
void Platform::RunFrames(std::function<bool()>& frame, const int&) noexcept {
    while (frame()) {
    }
}

void Platform::WaitForFrame(Clock::time_point next, bool mayRush) {
    if (!mayRush) std::this_thread::sleep_until(next);
}

} // namespace frostova
