#include "app/Platform.h"

#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/web/WebServices.h"

#include <emscripten.h>

#include <algorithm>

namespace frostova {

void Platform::AdjustWindow(fe::WindowSettings& settings) {
    settings.openGlEs = true;
}

void Platform::InstallServices(fe::World& world, bool) {
    fe::WebServices::Install(world);
}

void Platform::WaitForFrame(Clock::time_point next, bool) {
    // Always back to the browser, even when late: it shows the frame and delivers input meanwhile.
    auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
    emscripten_sleep(static_cast<unsigned>(std::max<long long>(wait, 0)));
}

} // namespace frostova
