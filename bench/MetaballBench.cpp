// Cost of the metaball cream: the pour scene at 1080x1920 offscreen (llvmpipe), post-processing and
// FXAA on as in play, frames alternating the metaball feature (and the depth texture it switches)
// on and off in one run, each timed to GPU completion. Reports both medians and their ratio.
// Args: clip to the layer's bounds (1) or full-screen blits (0); blur passes; and whether a pass
// reads the depth texture (1 forces the depth copy the option offers, to show what it costs).

#include "game/content/rendering/PourScene.h"
#include "game/rendering/PostProcessFeature.h"
#include "game/rendering/RenderScreenSpaceMetaballs.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlBackend.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace fe;

namespace {

// Samples "_CameraDepthTexture" into one pixel, so the copy has to be made.
class DepthReader : public RendererFeature, public RenderPass {
public:
    std::shared_ptr<Material> material = std::make_shared<Material>(Shader::FromSource("depth_reader", R"(
#pragma fe ztest always
#include "fullscreen.vert.glsl"
#ifdef FRAGMENT
in vec2 vUV;
out vec4 fe_FragColor;
uniform sampler2D _CameraDepthTexture;
void main() { fe_FragColor = vec4(texture(_CameraDepthTexture, vUV).r); }
#endif
)"),
                                                                    "DepthReader");
    void Create() override { renderPassEvent = RenderPassEvent::AfterRenderingTransparents; }
    void AddRenderPasses(ForwardRenderer& r, const RenderingData& data) override {
        if (data.depthTexture) r.EnqueuePass(this);
    }
    void Execute(RenderContext& context, const RenderingData&) override {
        CommandBuffer cmd;
        cmd.Blit(RenderTargetIdentifier::CameraTarget(), RenderTargetIdentifier::CameraTarget(), material,
                 PixelRect{0, 0, 1, 1});
        context.ExecuteCommandBuffer(cmd);
    }
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_MetaballPour(benchmark::State& state) {
    Log::Logger().set_level(spdlog::level::warn); // every frame switches the feature, and says so
    SdlWindow window(WindowSettings{"bench", {1080, 1920}, true, false, false});
    World world;
    window.PumpEvents(world.Service<Input>());
    auto& system = world.Service<RenderSystem>();
    auto backend = std::make_unique<gl::GlBackend>();
    auto* gl = backend.get();
    system.SetBackend(std::move(backend));
    frostova::PourScene::Built pour = frostova::PourScene::Build(world, FROSTOVA_SOURCE_ASSET_DIR);
    auto* metaballs = pour.features.metaballs;
    metaballs->clipToLayerBounds = state.range(0) != 0;
    metaballs->_blurPasses = static_cast<int>(state.range(1));
    metaballs->Create();
    if (state.range(2) != 0) system.Pipeline().AddFeature(std::make_shared<DepthReader>());

    auto frame = [&](bool on) {
        metaballs->SetActive(on);
        system.pipeline.supportsCameraDepthTexture = on; // as the common scene's switch does
        auto start = std::chrono::steady_clock::now();
        world.Step(1.0f / 60.0f);
        gl->Finish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (int i = 0; i < 6; ++i) // uploads and shader compiles
        frame(i % 2 == 0);
    std::vector<double> on, off;
    for (auto _ : state) {
        on.push_back(frame(true));
        off.push_back(frame(false));
    }
    double onMs = Median(on), offMs = Median(off);
    state.counters["on_ms"] = onMs;
    state.counters["off_ms"] = offMs;
    state.counters["ratio"] = offMs > 0.0 ? onMs / offMs : 0.0;
}

} // namespace

// The shipped settings first, then what clipping, the pass count and a depth read change.
BENCHMARK(BM_MetaballPour)
    ->ArgNames({"clip", "passes", "readDepth"})
    ->Args({1, 3, 0})
    ->Args({0, 3, 0})
    ->Args({1, 1, 0})
    ->Args({1, 2, 0})
    ->Args({1, 4, 0})
    ->Args({1, 3, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
