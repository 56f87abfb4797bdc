/*
 * Runs the game in a browser, where the page drives the frames: RunFrames hands the frame function
 * to Emscripten's main loop, and RunFrame cancels that loop and exits the program once the
 * function returns false.
 */
#include "app/Platform.h"

#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/web/WebServices.h"

#include <emscripten.h>

namespace frostova {

namespace {

struct Frames {
    std::function<bool()>* frame;
    const int* code;
};

void RunFrame(void* arg) {
    auto* frames = static_cast<Frames*>(arg);
    if ((*frames->frame)()) return;
    emscripten_cancel_main_loop();
    emscripten_force_exit(*frames->code);
}

} // namespace

void Platform::AdjustWindow(fe::WindowSettings& settings) {
    settings.openGlEs = true;
    settings.pauseUnfocused = false;
}

void Platform::InstallServices(fe::World& world, bool) {
    fe::WebServices::Install(world);
}

void Platform::RunFrames(std::function<bool()>& frame, const int& code) noexcept {
    static Frames frames;
    // Keeps the address of the exit code, so RunFrame reads the value it has when the last frame
    // ends.
    frames = {&frame, &code};
    // Once a display refresh; the browser keeps this frame (and its callers') alive meanwhile.
    emscripten_set_main_loop_arg(RunFrame, &frames, 0, 1);
}

void Platform::WaitForFrame(Clock::time_point, bool) {}

} // namespace frostova
