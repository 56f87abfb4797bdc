#include "app/App.h"

#include "app/AssetFolder.h"
#include "app/Platform.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Png.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/core/LevelDataError.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>

namespace frostova {

App::App(AppOptions options) : options_(std::move(options)) {}

// Here, where fe::SdlWindow is complete.
App::~App() = default;

int App::Run() noexcept {
    // Offscreen runs (tests, CI) write nothing outside their data folder, Mesa's shader cache included.
    if (options_.offscreen) ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    try {
        // Opened in a try of its own and before the world, so a window that cannot be made gives 2
        // instead of the general 1.
        window_ = OpenWindow();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "frostova: %s\n", e.what());
        return 2;
    }
    try {
        fe::WorldSettings settings;
        settings.dataDir = fe::DataFolder::Resolve(options_.dataDir);
        settings.seed = options_.seed;
        const std::filesystem::path assets = AssetFolder::Find();
        fe::Shader::SetSearchFolder(assets / "shaders");
        fe::World world(settings);
        if (std::optional<int> failed = Start(world, assets)) return *failed;
        // Both clocks start after loading, so the first measured frame time leaves out the time
        // Start took.
        last_ = nextFrame_ = Clock::now();
        // Refers to the local world, so it must not be called once Run has left this block.
        std::function<bool()> step = [&] { return Frame(world); };
        Platform::RunFrames(step, code_);
        return code_;
    } catch (const std::exception& e) {
        fe::Log::Error("frostova: {}", e.what());
        return 1;
    }
}

std::unique_ptr<fe::SdlWindow> App::OpenWindow() const {
    fe::WindowSettings settings;
    settings.size = options_.size;
    settings.offscreen = options_.offscreen;
    Platform::AdjustWindow(settings);
    return std::make_unique<fe::SdlWindow>(settings);
}

std::optional<int> App::Start(fe::World& world, const std::filesystem::path& assets) {
    world.Service<fe::SpriteLibrary>().SetDirectory(assets / "ui");
    try {
        world.Service<fe::RenderSystem>().SetBackend(std::make_unique<fe::gl::GlBackend>());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "frostova: cannot start the renderer: %s\n", e.what());
        return 3;
    }
    auto& renderer = world.Service<fe::RenderSystem>();
    if (options_.renderScale)
        renderer.SetRenderScale(*options_.renderScale);
    else
        renderer.SetAutomaticRenderScale();
    InstallServices(world);
    window_->PumpEvents(world.Service<fe::Input>());
    try {
        if (bootstrap) bootstrap(world);
    } catch (const LevelDataError& e) {
        std::string where = e.Entry().empty() ? "" : e.Entry() + ": ";
        std::fprintf(stderr, "frostova: bad game data in %s: %s%s\n", e.File().c_str(), where.c_str(),
                     e.Expected().c_str());
        return 5;
    }
    return std::nullopt;
}

bool App::Frame(fe::World& world) {
    try {
        window_->PumpEvents(world.Service<fe::Input>());
        if (window_->QuitRequested()) return Closed(world);
        // An offscreen run is not held back by a pause. Otherwise a paused frame neither steps the
        // world nor counts towards the frame limit.
        if (window_->Paused() && !window_->Offscreen()) {
            window_->WaitEvents(100);
            last_ = nextFrame_ = Clock::now(); // no catch-up burst after a pause
            return true;
        }
        Advance(world);
        // The request is emptied before the write, so one request gives one attempt. Reading comes
        // before SwapBuffers, since the back buffer's contents are undefined after a swap.
        if (requestedShot_ && !WriteScreenshot(world, *std::exchange(requestedShot_, std::nullopt)))
            return Stop(4);
        std::optional<int> over = AskFinished();
        // Advance has already counted this frame, so a limit of 3 ends on the third one; the
        // default of -1 sets no limit.
        bool lastFrame = over || (options_.frames > 0 && frame_ >= options_.frames);
        // A failed exit screenshot wins over the code from finished: the run ends with 4.
        if (lastFrame && !options_.screenshot.empty() && !WriteScreenshot(world, options_.screenshot))
            return Stop(4);
        if (over) return Stop(*over);
        window_->SwapBuffers();
        if (lastFrame) return false;
        WaitForNextFrame(world);
        return true;
    } catch (const std::exception& e) {
        fe::Log::Error("frostova: {}", e.what());
        return Stop(1);
    }
}

bool App::Closed(fe::World& world) {
    // Closed by the user before the last frame: draw one more so the screenshot shows the end state.
    if (options_.screenshot.empty()) return false;
    world.Step(0.0f);
    // rendered_ is still false when the window closes before the first Advance; then nothing is
    // written and the code is 4.
    if (!rendered_ || !WriteScreenshot(world, options_.screenshot)) code_ = 4;
    return false;
}

void App::Advance(fe::World& world) {
    Clock::time_point now = Clock::now();
    // A fixed step ignores the clock: with 0.02 each frame advances 0.02 seconds however long it
    // took.
    float dt = options_.fixedDt ? *options_.fixedDt : std::chrono::duration<float>(now - last_).count();
    last_ = now;
    world.Step(dt);
    rendered_ = true;
    ++frame_;
}

std::optional<int> App::AskFinished() {
    std::string message;
    std::optional<int> over = finished ? finished(message) : std::nullopt;
    if (over && !message.empty()) std::fprintf(stderr, "frostova: %s\n", message.c_str());
    return over;
}

void App::WaitForNextFrame(fe::World& world) {
    // Deterministic offscreen runs go as fast as they can; everything else keeps the frame rate.
    int rate = world.FrameClock().targetFrameRate > 0 ? world.FrameClock().targetFrameRate : 60;
    // The deadline moves on from the previous deadline, not from now, so small oversleeps do not
    // add up. At 60 frames a second it moves about 16.7 ms.
    nextFrame_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    // A frame that overran resets the deadline to now, so lost time is not made up by a run of
    // frames without waits.
    if (nextFrame_ < Clock::now()) nextFrame_ = Clock::now();
    Platform::WaitForFrame(nextFrame_, options_.fixedDt && window_->Offscreen());
}

bool App::Stop(int code) {
    code_ = code;
    return false;
}

void App::InstallServices(fe::World& world) {
    Platform::InstallServices(world, options_.offscreen);
    auto& audio = world.Service<fe::AudioDevice>();
    // Muted means no device at all; otherwise open it now so a missing sound card shows at start-up.
    if (options_.mute)
        audio.UseBackend(std::make_unique<fe::SilentBackend>());
    else
        audio.Backend();
}

bool App::WriteScreenshot(fe::World& world, const std::filesystem::path& path) {
    auto& renderer = world.Service<fe::RenderSystem>();
    renderer.RenderFullScale(); // the scene at the window's full size, the game not stepped
    glm::ivec2 size = renderer.ScreenSize();
    auto pixels = renderer.ReadScreen();
    const std::size_t row = static_cast<std::size_t>(std::max(size.x, 0)) * 4;
    if (pixels.empty() || pixels.size() != row * static_cast<std::size_t>(size.y)) {
        std::fprintf(stderr, "frostova: cannot read the screen for %s\n", path.c_str());
        return false;
    }
    fe::PixelImage image;
    image.width = size.x;
    image.height = size.y;
    image.rgba.resize(pixels.size());
    // Rows come bottom first from GL; the image wants the top row first.
    for (int y = 0; y < size.y; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>((size.y - 1 - y) * row));
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255; // the screen is opaque; its alpha channel is a by-product of blending
    std::string error;
    if (!fe::Png::Write(path, image, error)) {
        std::fprintf(stderr, "frostova: cannot write the screenshot %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    fe::Log::Info("screenshot written to {}", path.string());
    return true;
}

} // namespace frostova
