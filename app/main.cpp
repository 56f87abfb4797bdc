// Frostova: starts the world and runs the frame loop.

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"Frostova - decorate cakes to order"};
    app.set_version_flag("--version", std::string("frostova ") + FROSTOVA_VERSION);
    std::string dataDir;
    long frames = -1;
    float fixedDt = 1.0f / 60.0f;
    std::uint32_t seed = 0;
    app.add_option("--data-dir", dataDir, "Folder for preferences, photos and saves");
    app.add_option("--frames", frames, "Quit after this many frames");
    app.add_option("--fixed-dt", fixedDt, "Advance every frame by exactly this many seconds");
    auto* seedOption = app.add_option("--seed", seed, "Seed of the random generator");
    CLI11_PARSE(app, argc, argv);

    try {
        fe::WorldSettings settings;
        settings.dataDir = fe::DataFolder::Resolve(dataDir);
        if (*seedOption) settings.seed = seed;
        fe::World world(settings);
        for (long frame = 0; frames < 0 || frame < frames; ++frame)
            world.Step(fixedDt);
    } catch (const std::exception& e) {
        fe::Log::Error("frostova: {}", e.what());
        return 1;
    }
    return 0;
}
