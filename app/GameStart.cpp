#include "app/GameStart.h"

#include "app/AssetFolder.h"
#include "game/setup/GameSetup.h"

#include <utility>

namespace frostova {

void StartGame(App& app, const AppOptions& options, std::optional<Script> script, GameRun& run) {
    GameOptions game{.scene = options.scene,
                     .assetDir = AssetFolder::Find(),
                     .autoplay = options.autoplay,
                     .autoplayMistakes = options.autoplayMistakes,
                     // Offscreen, the share only copies into the data folder.
                     .autoplayShares = options.offscreen || options.autoplayShares,
                     .script = std::move(script),
                     .levels = options.levels,
                     .reduceMotion = options.reduceMotion,
                     .monkey = options.monkey,
                     .monkeySeed = options.seed.value_or(0)};
    app.bootstrap = [&app, &run, game = std::move(game)](fe::World& world) {
        run = SetupGame(world, game);
        if (run.script)
            run.script->screenshot = [&app](const std::filesystem::path& path) {
                app.RequestScreenshot(path);
            };
    };
    app.finished = [&run](std::string& message) { return run.Over(message); };
}

} // namespace frostova
