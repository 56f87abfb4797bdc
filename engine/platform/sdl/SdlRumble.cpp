/*
 * Turns each haptic kind into a two-motor rumble on a game controller, falling back to a recorder
 * when that cannot be done. The controller is looked up at each pulse, so one plugged in later is
 * picked up without handling device events.
 */
#include "engine/platform/sdl/SdlRumble.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace fe {

namespace {

struct RumbleShape {
    Uint16 low;
    Uint16 high;
    Uint32 milliseconds;
};

// Short, high-frequency taps read as "clicks"; the rigid impact adds the heavy motor.
RumbleShape ShapeOf(HapticKind kind) {
    switch (kind) {
    case HapticKind::Selection:
        // Strengths run from 0 to 0xFFFF, so this is about a quarter power on the high-frequency
        // motor for 20 ms, with the other motor off.
        return {0x0000, 0x4000, 20};
    case HapticKind::Light:
        return {0x2000, 0x7000, 30};
    case HapticKind::Rigid:
        return {0x9000, 0xC000, 45};
    }
    return {0, 0, 0};
}

} // namespace

SdlRumble::SdlRumble() {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!subsystem_) Log::Error("game controllers unavailable: {}", SDL_GetError());
}

SdlRumble::~SdlRumble() {
    CloseController();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlRumble::CloseController() {
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
}

bool SdlRumble::FindController() {
    if (!subsystem_) return false;
    // The open controller is reused while attached. Once unplugged, its handle is closed before
    // the search starts again.
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return true;
    CloseController();
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* candidate = SDL_GameControllerOpen(i);
        if (!candidate) continue;
        if (SDL_GameControllerHasRumble(candidate)) {
            controller_ = candidate;
            return true;
        }
        // A controller without rumble is closed at once, so at most one handle stays open.
        SDL_GameControllerClose(candidate);
    }
    return false;
}

void SdlRumble::Play(HapticKind kind) {
    RumbleShape shape = ShapeOf(kind);
    if (FindController() &&
        SDL_GameControllerRumble(controller_, shape.low, shape.high, shape.milliseconds) == 0)
        return;
    // Reached when no controller is found and also when SDL refuses the rumble.
    unplayed_.Play(kind);
}

void SdlRumble::StopAll() {
    if (controller_) SDL_GameControllerRumble(controller_, 0, 0, 0);
    unplayed_.StopAll();
}

} // namespace fe
