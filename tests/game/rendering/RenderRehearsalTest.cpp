// The rehearsals of what a scene draws later: one frame drawn with a live particle (and the first
// pour's with the pour's rendering on), then everything as it was, and the game's particle seeds
// untouched.

#include "game/core/TestLevels.h"

#include "game/content/models/creams/CreamMaterials.h"
#include "game/content/rendering/RehearsalPart.h"
#include "game/core/RendererSwitches.h"
#include "game/rendering/RenderRehearsal.h"
#include "game/shop/UpgradableItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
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

TEST(RenderRehearsal, TheFirstPourDrawsAFrameOfThePourThenSwitchesItOffAndLeaves) {
    RehearsalWorld w;
    auto& switches = w.world.Service<RendererSwitches>();
    fe::Ref<RenderRehearsal> rehearsal = RehearsalPart::FirstPour(w.world, *w.camera);
    ASSERT_EQ(rehearsal->particles.size(), 1u);
    int drawnWithABlob = 0, frames = 0;
    w.world.Step(kFrame);
    for (bool drawn = true; frames < 30 && rehearsal; ++frames) {
        // Each frame drawn with it takes long (shaders built), but the clock goes on evenly.
        w.world.Step(drawn ? 0.3f : kFrame);
        if (drawn) {
            EXPECT_FLOAT_EQ(fe::Time::DeltaTime(), kFrame) << "frame " << frames;
        }
        // What the frame about to be drawn shows.
        drawn =
            rehearsal && switches.FeatureActive(RendererSwitches::MetaballFeature) && switches.DepthTexture();
        if (drawn && rehearsal->particles[0]->ParticleCount() > 0) ++drawnWithABlob;
    }
    EXPECT_FALSE(rehearsal) << "the rehearsal leaves once it has drawn";
    EXPECT_LE(frames, 4) << "it holds the pour's rendering on for a frame or two only";
    EXPECT_GE(drawnWithABlob, 1);
    EXPECT_FALSE(switches.FeatureActive(RendererSwitches::MetaballFeature));
    EXPECT_FALSE(switches.DepthTexture());
}

TEST(RenderRehearsal, TakesNoSeedFromTheGamesParticleSystems) {
    // Later systems draw the same seeds with or without one, so scripted play stays as it was.
    enum class Rehearsed { None, FirstPour, FirstUpgrade };
    auto nextSeed = [](Rehearsed rehearsed) {
        RehearsalWorld w;
        auto* item = w.world.CreateObject("Upgrade")->AddComponent<UpgradableItem>();
        fe::Ref<RenderRehearsal> rehearsal;
        if (rehearsed == Rehearsed::FirstPour) rehearsal = RehearsalPart::FirstPour(w.world, *w.camera);
        if (rehearsed == Rehearsed::FirstUpgrade)
            rehearsal = RehearsalPart::FirstUpgrade(w.world, *w.camera, *item);
        for (int i = 0; i < 10; ++i)
            w.world.Step(kFrame);
        EXPECT_FALSE(rehearsal) << "gone within ten frames";
        return w.world.Service<fe::ParticleService>().NextSeed();
    };
    const std::uint32_t unrehearsed = nextSeed(Rehearsed::None);
    EXPECT_EQ(nextSeed(Rehearsed::FirstPour), unrehearsed);
    EXPECT_EQ(nextSeed(Rehearsed::FirstUpgrade), unrehearsed);
}

} // namespace
