#pragma once
// A small rig for the reveal tests: the game manager on a small master container and the hub, with
// whatever the test builds (wings, a dress) made in the same batch. Frames step at 50 a second; the
// pull-up's time is kept, so a test steps to a time after it.

#include "game/core/TestLevels.h"

#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace frostova::testing {

class RevealRig {
public:
    static constexpr float kFrame = 0.02f;

    fe::World world{fe::WorldSettings{{}, 5u}};
    std::shared_ptr<LevelDataContainer> master = MakeMaster(2);
    GameFlowManager* hub = nullptr;
    fe::Transform* holder = nullptr; // where the content goes

    LevelData& Level() { return master->LevelData[0]; }

    // Builds the manager, the hub and the content in one batch, then runs the first frame.
    void Build(const std::function<void(fe::Transform& holder)>& content) {
        {
            fe::World::BuildBatch batch(world);
            world.CreateObject("GameManager")->AddComponent<GameManager>()->MasterData = master;
            hub = world.CreateObject("GameFlowManager")->AddComponent<GameFlowManager>();
            hub->cakeHolder = world.CreateObject("CakeHolder")->transform();
            // The hub spawns a bare plate: the test builds the pieces it needs itself.
            Level().cake = "Plate";
            world.Prefabs().Register(
                "Plate", [this](fe::Transform* parent) { return world.CreateObject("Plate", parent); });
            holder = world.CreateObject("Holder")->transform();
            content(*holder);
        }
        Frame();
    }

    void Frame() {
        world.Step(kFrame);
        frames_ += 1;
    }
    double Seconds() const { return frames_ * static_cast<double>(kFrame); }

    void PullUp() {
        pulledAt_ = Seconds();
        hub->OnPullUpEvent.Raise();
    }
    double Since() const { return Seconds() - pulledAt_; }
    void StepUntil(double sincePullUp) {
        while (Since() < sincePullUp - 1e-6)
            Frame();
    }

private:
    long frames_ = 0;
    double pulledAt_ = 0.0;
};

} // namespace frostova::testing
