// Frostova: parses the options and runs the game, or one of the demo screens.

#include "app/App.h"
#include "app/AssetFolder.h"
#include "app/DemoScene.h"
#include "app/GameStart.h"
#include "app/UiDemoScene.h"
#include "game/content/rendering/PourScene.h"

#include <cstdio>
#include <random>

int main(int argc, char** argv) {
    auto parsed = frostova::AppOptions::Parse(argc, argv);
    if (auto* code = std::get_if<int>(&parsed)) return *code;
    auto& options = std::get<frostova::AppOptions>(parsed);
    // A monkey run always has a seed, logged, so any run can be replayed.
    if (options.monkey && !options.seed) options.seed = std::random_device{}();
    frostova::App app(options);
    if (options.demo == "cake") {
        app.bootstrap = frostova::BuildDemoScene;
        return app.Run();
    }
    if (options.demo == "ui") {
        app.bootstrap = frostova::BuildUiDemoScene;
        return app.Run();
    }
    if (options.demo == "pour") {
        app.bootstrap = [](fe::World& world) {
            frostova::PourScene::Build(world, frostova::AssetFolder::Find());
        };
        return app.Run();
    }
    // A broken script fails before play starts, with the same one-line message as a failed step.
    std::optional<frostova::Script> script;
    if (!options.script.empty()) {
        auto loaded = frostova::Script::Load(options.script);
        if (auto* error = std::get_if<frostova::ScriptError>(&loaded)) {
            std::fprintf(stderr, "frostova: %s\n", error->What().c_str());
            return frostova::GameRun::kScriptFailed;
        }
        script = std::get<frostova::Script>(std::move(loaded));
    }
    frostova::GameRun run;
    frostova::StartGame(app, options, std::move(script), run);
    return app.Run();
}
