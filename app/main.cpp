// Frostova: parses the options and runs the game, or one of the demo screens.

#include "app/App.h"
#include "app/AssetFolder.h"
#include "app/DemoScene.h"
#include "app/UiDemoScene.h"
#include "game/content/rendering/PourScene.h"
#include "game/setup/GameSetup.h"

namespace {

std::function<void(fe::World&)> FirstScreen(const frostova::AppOptions& options) {
    if (options.demo == "cake") return frostova::BuildDemoScene;
    if (options.demo == "ui") return frostova::BuildUiDemoScene;
    if (options.demo == "pour")
        return [](fe::World& world) { frostova::PourScene::Build(world, frostova::AssetFolder::Find()); };
    return [scene = options.scene, autoplay = options.autoplay](fe::World& world) {
        frostova::SetupGame(world, frostova::GameOptions{.scene = scene,
                                                         .assetDir = frostova::AssetFolder::Find(),
                                                         .autoplay = autoplay});
    };
}

} // namespace

int main(int argc, char** argv) {
    auto parsed = frostova::AppOptions::Parse(argc, argv);
    if (auto* code = std::get_if<int>(&parsed)) return *code;
    auto& options = std::get<frostova::AppOptions>(parsed);
    frostova::App app(options);
    app.bootstrap = FirstScreen(options);
    return app.Run();
}
