#pragma once
// A headless world for the photo pieces: the shipped assets, and in the renderer's feature list a
// stand-in first feature and a post-processing feature that counts its rebuilds (and can tell a test
// the moment one happens), left off as the end of the last photo leaves it.

#include "PhotoRig.h"

#include "game/rendering/PostProcessFeature.h"

#include "engine/render/RenderSystem.h"

#include <cstdlib>
#include <functional>
#include <memory>

namespace frostova::testing {

struct CountingFeature : PostProcessFeature {
    int rebuilds = 0;
    std::function<void()> onRebuild;
    void Create() override {
        PostProcessFeature::Create();
        ++rebuilds;
        if (onRebuild) onRebuild();
    }
};

struct QuietFeature : fe::RendererFeature {
    void Create() override {}
    void AddRenderPasses(fe::ForwardRenderer&, const fe::RenderingData&) override {}
};

// Seeded, so particle runs repeat; FROSTOVA_TEST_SEED tries another.
inline std::uint32_t PhotoWorldSeed() {
    const char* seed = std::getenv("FROSTOVA_TEST_SEED");
    return seed ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : 11u;
}

struct PhotoWorld {
    fe::World world{fe::WorldSettings{{}, PhotoWorldSeed()}};
    CountingFeature* feature = nullptr;

    PhotoWorld() {
        world.Service<fe::Input>().SetScreenSize({1080.0f, 1920.0f});
        UseShippedAssets(world);
        fe::ForwardRenderer& pipeline = world.Service<fe::RenderSystem>().Pipeline();
        pipeline.AddFeature(std::make_shared<QuietFeature>());
        auto counting = std::make_shared<CountingFeature>();
        feature = counting.get();
        pipeline.AddFeature(std::move(counting));
        feature->settings = {.LUT = false, .LutAmount = 0.7f, .SourceLut = nullptr};
        feature->rebuilds = 0;
    }
    PhotoParts Build() {
        PhotoParts parts = BuildPhotoParts(world);
        world.Step(0.02f); // the managers start
        return parts;
    }
    void Frames(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / 0.02f + 0.5f); i < n; ++i)
            world.Step(0.02f);
    }
};

} // namespace frostova::testing
