#pragma once
// The game's window and its OpenGL 3.3 core context, through SDL2. It pumps SDL's events into
// fe::Input (mouse and touch as one pointer path), toggles fullscreen on F11, and reports when the game
// should pause (window unfocused or minimised). With `offscreen` no window is shown (SDL's offscreen
// driver, a real GL context on Mesa's llvmpipe), for tests, benchmarks and headless screenshots.

#include <glm/vec2.hpp>

#include <filesystem>
#include <map>
#include <string>

struct SDL_Window;

namespace fe {

class Input;

struct WindowSettings {
    std::string title = "Frostova";
    glm::ivec2 size{540, 960};
    bool offscreen = false;
    bool vsync = true;
    bool resizable = true;
    bool openGlEs = false;        // an OpenGL ES 3.0 context (WebGL 2 in the browser) instead of 3.3 core
    bool pauseUnfocused = true;   // the browser pauses a hidden page by itself, and focus means little there
    std::filesystem::path icon{}; // an SVG drawn as the window's icon; none when empty
    std::string appId{};          // the desktop entry's id, so the desktop ties the window to it
};

class SdlWindow {
public:
    // Throws std::runtime_error with SDL's reason when the window or the GL context cannot be made.
    explicit SdlWindow(const WindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Moves this frame's SDL events into `input` and updates its screen size.
    void PumpEvents(Input& input);
    // Blocks until an event arrives or the timeout passes (used while paused).
    void WaitEvents(int timeoutMs);
    void SwapBuffers();
    void ToggleFullscreen();

    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    bool Paused() const { return pauseUnfocused_ && (!focused_ || minimised_); }
    glm::ivec2 DrawableSize() const;
    bool Offscreen() const { return offscreen_; }

private:
    void HandleWindowEvent(int event);
    int PointerIndexFor(long long fingerId, bool allocate);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
    bool pauseUnfocused_ = true;
    bool quitRequested_ = false;
    bool focused_ = true;
    bool minimised_ = false;
    bool fullscreen_ = false;
    std::map<long long, int> pointerIds_; // SDL finger id -> small pointer id (0 = first finger)
};

} // namespace fe
