#include "engine/platform/sdl/SdlWindow.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/SvgRaster.h"

#include <SDL.h>

#include <stdexcept>

namespace fe {

namespace {

std::runtime_error SdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

// A missing or broken icon leaves the desktop's default one: logged, never fatal.
void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
    if (file.empty()) return;
    try {
        auto svg = AtomicFile::Read(file);
        if (!svg) throw std::runtime_error("cannot be read");
        auto image = SvgRaster(*svg, file.string()).Draw(128, 128);
        if (!image) return;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            image->rgba.data(), image->width, image->height, 32, image->width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!surface) throw SdlFailure("no surface");
        SDL_SetWindowIcon(window, surface); // SDL keeps its own copy
        SDL_FreeSurface(surface);
    } catch (const std::exception& e) {
        Log::Info("window icon {} not shown: {}", file.string(), e.what());
    }
}

} // namespace

SdlWindow::SdlWindow(const WindowSettings& settings)
    : offscreen_(settings.offscreen), pauseUnfocused_(settings.pauseUnfocused) {
    // One input path: the mouse arrives as a finger, and real fingers do not also arrive as a mouse.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // In the browser the app hands control back once a frame itself; SDL must not also do it inside
    // the buffer swap (it cannot from there).
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    if (offscreen_) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Wayland's app id and X11's window class: the menu entry's icon and name go with the window.
    if (!settings.appId.empty()) {
        SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", settings.appId.c_str());
        SDL_SetHint("SDL_VIDEO_X11_WMCLASS", settings.appId.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw SdlFailure("cannot start SDL video");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, settings.openGlEs ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        settings.openGlEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // No depth on the window: the 3D draws into targets of its own, and a software rasteriser keeps its
    // fast path for flat rectangles (the UI, the upscale) to targets without one.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (offscreen_) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings.size.x, settings.size.y, flags);
    if (!window_) {
        auto error = SdlFailure("cannot create the window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw error;
    }
    SetIcon(window_, settings.icon);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        auto error = SdlFailure(settings.openGlEs ? "cannot create an OpenGL ES 3.0 context"
                                                  : "cannot create an OpenGL 3.3 core context");
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw error;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Vsync where the driver allows it; the frame loop paces itself otherwise.
    if (settings.vsync && !offscreen_ && SDL_GL_SetSwapInterval(1) != 0)
        Log::Info("vsync unavailable ({}); pacing frames by timer", SDL_GetError());
    if (offscreen_ || !settings.vsync) SDL_GL_SetSwapInterval(0);
}

SdlWindow::~SdlWindow() {
    // The context goes before the window it was made for, and both before the video subsystem.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Measured in pixels, which on a high-DPI display can exceed the window size asked for in the
// settings.
glm::ivec2 SdlWindow::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void SdlWindow::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

void SdlWindow::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::WaitEvents(int timeoutMs) {
    // The null event pointer leaves the event in the queue, so the next PumpEvents still receives
    // it.
    SDL_WaitEventTimeout(nullptr, timeoutMs);
}

// Returns the finger's existing number, or -1 for an unknown finger unless allocate is set.
int SdlWindow::PointerIndexFor(long long fingerId, bool allocate) {
    if (auto it = pointerIds_.find(fingerId); it != pointerIds_.end()) return it->second;
    if (!allocate) return -1;
    // Finds the lowest free number. With 0 and 1 in use the search stops at 2; if finger 0 then
    // lifts, the next new finger gets 0 again.
    int index = 0;
    for (bool taken = true; taken; ++index) {
        taken = false;
        for (auto& [finger, id] : pointerIds_)
            if (id == index) taken = true;
        if (!taken) break;
    }
    pointerIds_[fingerId] = index;
    return index;
}

// Focus and minimising are tracked apart because Paused needs both to be clear: a restored window
// without focus still counts as paused when pauseUnfocused is set.
void SdlWindow::HandleWindowEvent(int event) {
    switch (event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused_ = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused_ = true;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimised_ = false;
        break;
    default:
        break;
    }
}

void SdlWindow::PumpEvents(Input& input) {
    glm::vec2 size = DrawableSize();
    input.SetScreenSize(size);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(e.window.event);
            break;
        case SDL_KEYDOWN: {
            // A held key is reported once, on its first press. F11 toggles fullscreen and is still
            // passed on to the input.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
            input.PushKey(SDL_GetKeyName(e.key.keysym.sym));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a finger going down may claim a new number; moves and lifts must match one
            // already known.
            bool down = e.type == SDL_FINGERDOWN;
            int id = PointerIndexFor(static_cast<long long>(e.tfinger.fingerId), down);
            if (id < 0) break; // motion of a finger that went down before we started listening
            PointerEvent event;
            event.kind = down                     ? PointerEvent::Kind::Down
                         : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                  : PointerEvent::Kind::Move;
            event.pointerId = id;
            // SDL gives 0..1 from the top-left; the engine counts pixels from the bottom-left.
            event.position = {e.tfinger.x * size.x, (1.0f - e.tfinger.y) * size.y};
            // In a 540 by 960 drawable, a touch at (0.25, 0.25) becomes (135, 720).
            input.Push(event);
            // The number is freed after the Up event is pushed, so that event still carries it.
            if (e.type == SDL_FINGERUP) pointerIds_.erase(static_cast<long long>(e.tfinger.fingerId));
            break;
        }
        default:
            break;
        }
    }
    // Read again because a resize or F11 handled in the loop may have changed the size. Pointer
    // positions above used the size from the start of the call.
    input.SetScreenSize(glm::vec2(DrawableSize()));
}

} // namespace fe
