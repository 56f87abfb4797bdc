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

int App::Run() noexcept {
    // Offscreen runs (tests, CI) write nothing outside their data folder, Mesa's shader cache included.
    if (options_.offscreen) ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    std::unique_ptr<fe::SdlWindow> window;
    try {
        fe::WindowSettings ws;
        ws.size = options_.size;
        ws.offscreen = options_.offscreen;
        Platform::AdjustWindow(ws);
        window = std::make_unique<fe::SdlWindow>(ws);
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
        world.Service<fe::SpriteLibrary>().SetDirectory(assets / "ui");
        try {
            world.Service<fe::RenderSystem>().SetBackend(std::make_unique<fe::gl::GlBackend>());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "frostova: cannot start the renderer: %s\n", e.what());
            return 3;
        }
        InstallServices(world);
        auto& input = world.Service<fe::Input>();
        window->PumpEvents(input);
        try {
            if (bootstrap) bootstrap(world);
        } catch (const LevelDataError& e) {
            std::string where = e.Entry().empty() ? "" : e.Entry() + ": ";
            std::fprintf(stderr, "frostova: bad game data in %s: %s%s\n", e.File().c_str(), where.c_str(),
                         e.Expected().c_str());
            return 5;
        }

        using clock = std::chrono::steady_clock;
        auto last = clock::now();
        auto nextFrame = last;
        long frame = 0;
        bool rendered = false;
        int code = 0;
        // One frame; false once the run is over, with its exit code in `code`.
        std::function<bool()> step = [&]() -> bool {
            try {
                window->PumpEvents(input);
                if (window->QuitRequested()) {
                    // Closed by the user before the last frame: draw one more so the screenshot shows
                    // the end state.
                    if (!options_.screenshot.empty()) {
                        world.Step(0.0f);
                        if (!rendered || !WriteScreenshot(world, options_.screenshot)) code = 4;
                    }
                    return false;
                }
                if (window->Paused() && !window->Offscreen()) {
                    window->WaitEvents(100);
                    last = nextFrame = clock::now(); // no catch-up burst after a pause
                    return true;
                }
                auto now = clock::now();
                float dt =
                    options_.fixedDt ? *options_.fixedDt : std::chrono::duration<float>(now - last).count();
                last = now;
                world.Step(dt);
                rendered = true;
                ++frame;
                if (requestedShot_ && !WriteScreenshot(world, *std::exchange(requestedShot_, std::nullopt))) {
                    code = 4;
                    return false;
                }
                std::string message;
                std::optional<int> over = finished ? finished(message) : std::nullopt;
                if (over && !message.empty()) std::fprintf(stderr, "frostova: %s\n", message.c_str());
                bool lastFrame = over || (options_.frames > 0 && frame >= options_.frames);
                if (lastFrame && !options_.screenshot.empty() &&
                    !WriteScreenshot(world, options_.screenshot)) {
                    code = 4;
                    return false;
                }
                if (over) {
                    code = *over;
                    return false;
                }
                window->SwapBuffers();
                if (lastFrame) return false;

                // Deterministic offscreen runs go as fast as they can; everything else keeps the frame rate.
                int rate = world.FrameClock().targetFrameRate > 0 ? world.FrameClock().targetFrameRate : 60;
                nextFrame +=
                    std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / rate));
                if (nextFrame < clock::now()) nextFrame = clock::now();
                Platform::WaitForFrame(nextFrame, options_.fixedDt && window->Offscreen());
                return true;
            } catch (const std::exception& e) {
                fe::Log::Error("frostova: {}", e.what());
                code = 1;
                return false;
            }
        };
        Platform::RunFrames(step, code);
        return code;
    } catch (const std::exception& e) {
        fe::Log::Error("frostova: {}", e.what());
        return 1;
    }
    return 0;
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
