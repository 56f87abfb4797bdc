#pragma once
// Hooks the game into an app: the bootstrap builds it from the options (autoplay, script, level limit)
// and the app's finish check asks the run it fills in.

#include "app/App.h"
#include "app/AppOptions.h"
#include "game/setup/GameRun.h"
#include "game/setup/Script.h"

#include <optional>

namespace frostova {

// `run` is filled when the world is made, so it must outlive `app.Run()`.
void StartGame(App& app, const AppOptions& options, std::optional<Script> script, GameRun& run);

} // namespace frostova
