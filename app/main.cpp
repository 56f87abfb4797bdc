// Frostova: parses the options and runs the game.

#include "app/App.h"
#include "app/DemoScene.h"

int main(int argc, char** argv) {
    auto parsed = frostova::AppOptions::Parse(argc, argv);
    if (auto* code = std::get_if<int>(&parsed)) return *code;
    frostova::App app(std::get<frostova::AppOptions>(parsed));
    app.bootstrap = frostova::BuildDemoScene;
    return app.Run();
}
