// The first pour's rehearsal as the gameplay scene opens: one frame drawn with the pour's rendering
// on and a live blob, then everything as it was, and the game's particle seeds untouched.

#include "game/core/TestLevels.h"

#include "game/content/decorating/PourRehearsalPart.h"
#include "game/content/models/creams/CreamMaterials.h"
#include "game/core/RendererSwitches.h"
#include "game/decorating/PourRehearsal.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleService.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MaterialLibrary.h"

#include <gtest/gtest.h>

using namespace frostova;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct RehearsalWorld {
    fe::World world{fe::WorldSettings{{}, 7u}};
    fe::Transform* camera = nullptr;
    RehearsalWorld() {
        CreamMaterials::Register(world.Service<fe::MaterialLibrary>(), *frostova::testing::MakeMaster(1));
        camera = world.CreateObject("Camera")->transform();
    }
};

TEST(PourRehearsal, DrawsOneFrameOfThePourThenSwitchesItOffAndLeaves) {
    RehearsalWorld w;
    auto& switches = w.world.Service<RendererSwitches>();
    fe::Ref<PourRehearsal> rehearsal = PourRehearsalPart::Build(w.world, *w.camera);
    ASSERT_TRUE(rehearsal->blobs);
    int drawnWithABlob = 0, frames = 0;
    for (; frames < 30 && rehearsal; ++frames) {
        w.world.Step(kFrame);
        // What the frame about to be drawn shows.
        bool pourRendering = switches.FeatureActive(RendererSwitches::MetaballFeature) && switches.DepthTexture();
        if (pourRendering && rehearsal && rehearsal->blobs->ParticleCount() > 0) ++drawnWithABlob;
    }
    EXPECT_FALSE(rehearsal) << "the rehearsal leaves once it has drawn";
    EXPECT_LE(frames, 4) << "it holds the pour's rendering on for a frame or two only";
    EXPECT_GE(drawnWithABlob, 1);
    EXPECT_FALSE(switches.FeatureActive(RendererSwitches::MetaballFeature));
    EXPECT_FALSE(switches.DepthTexture());
}

TEST(PourRehearsal, TakesNoSeedFromTheGamesParticleSystems) {
    // Later systems draw the same seeds with or without it, so scripted play stays as it was.
    auto nextSeed = [](bool rehearsed) {
        RehearsalWorld w;
        if (rehearsed) PourRehearsalPart::Build(w.world, *w.camera);
        for (int i = 0; i < 5; ++i)
            w.world.Step(kFrame);
        return w.world.Service<fe::ParticleService>().NextSeed();
    };
    EXPECT_EQ(nextSeed(true), nextSeed(false));
}

} // namespace
