// frostova-monkey: the game's monkey run without a window or renderer, so long runs and sanitizer runs
// cover the game's logic, interface and input at full speed (photos are not captured). The same seed
// replays the same run. Exit codes: 0 done, 5 bad game data, 7 stuck, 64 bad command line.

#include "game/core/LevelDataError.h"
#include "game/setup/GameSetup.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <random>

using namespace frostova;

int main(int argc, char** argv) {
    CLI::App cli{"frostova-monkey - random gestures at the game, headless"};
    int events = 0, levels = 0;
    std::uint32_t seed = std::random_device{}();
    float dt = 0.0166667f;
    std::string dataDir;
    cli.add_option("--monkey", events, "Random gestures to make")
        ->required()
        ->check(CLI::Range(1, 100000000));
    cli.add_option("--seed", seed, "Seed of the gestures and of the game's random generator");
    auto* levelsOption = cli.add_option("--levels", levels, "Stop once this many levels are completed")
                             ->check(CLI::Range(1, 1000000));
    cli.add_option("--fixed-dt", dt, "Seconds every frame advances")->check(CLI::Range(0.0001f, 1.0f));
    cli.add_option("--data-dir", dataDir, "Folder for preferences, photos and saves")->required();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 64;
    }
    try {
        fe::World world({.dataDir = dataDir, .seed = seed});
        world.Service<fe::AudioDevice>().UseBackend(std::make_unique<fe::SilentBackend>());
        // The app's default window, portrait.
        world.Service<fe::Input>().SetScreenSize({540.0f, 960.0f});
        GameOptions options{.scene = "common", .assetDir = {}, .monkey = events, .monkeySeed = seed};
        if (*levelsOption) options.levels = levels;
        GameRun run = SetupGame(world, options);
        std::string message;
        std::optional<int> over;
        while (!(over = run.Over(message)))
            world.Step(dt);
        std::fprintf(stderr, "frostova-monkey: %s\n", message.c_str());
        return *over;
    } catch (const LevelDataError& e) {
        std::fprintf(stderr, "frostova-monkey: bad game data in %s: %s\n", e.File().c_str(),
                     e.Expected().c_str());
        return 5;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "frostova-monkey: %s\n", e.what());
        return 1;
    }
}
