#pragma once
// The whole game from the common scene in a headless world with a data folder, played by a finger
// and the keyboard, with helpers that wait (in frames) for widgets to be ready or gone.

#include "engine/platform/PlatformTestSupport.h"
#include "game/setup/GameSetup.h"
#include "game/setup/PointerDriver.h"
#include "game/setup/WidgetReadiness.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace playertest {

using namespace frostova;

constexpr float kFrame = 0.02f;

struct PlayerGame : ::testing::Test {
    fe::test::TempFolder folder;
    fe::World world{fe::WorldSettings{.dataDir = folder.path, .seed = 3}};
    fe::LogCapture log;
    fe::Input& input = world.Service<fe::Input>();
    PointerDriver finger{input, "test"};
    WidgetReadiness widgets{world};

    PlayerGame() { input.SetScreenSize({540.0f, 960.0f}); }
    // After the test has laid out the data folder.
    void Start() { SetupGame(world, {.scene = "common", .assetDir = {}}); }

    void Frame() {
        finger.Update(kFrame);
        world.Step(kFrame);
    }
    bool FramesUntil(const std::function<bool()>& done, int frames = 1500) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    bool Tap(const std::string& name) {
        if (!FramesUntil([&] { return finger.Idle() && widgets.Find(name, std::nullopt, true).Ready(); }))
            return false;
        finger.Tap(widgets.Find(name, std::nullopt, true).Centre(), name);
        return FramesUntil([&] { return finger.Idle(); });
    }
    void Key(const std::string& key) {
        input.PushKey(key);
        Frame();
    }
    bool Ready(const std::string& name) {
        return FramesUntil([&] { return widgets.Find(name, std::nullopt, false).Ready(); });
    }
    bool Gone(const std::string& name) {
        return FramesUntil([&] { return !widgets.Find(name, std::nullopt, false).Shown(); }, 200);
    }
};

} // namespace playertest
