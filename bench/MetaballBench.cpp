// Cost of the metaball cream: the pour scene at 1080x1920 offscreen (llvmpipe), post-processing and
// FXAA on as in play. One run cycles frame by frame through the feature off and on and a few
// variants, each timed to GPU completion, so every median sees the same machine; reports the
// medians and each one's ratio to the frame without the feature:
//   on         the feature as shipped (layer bounds, three blur passes, the depth texture unread)
//   fullscreen the same with every clear and blit over the whole screen
//   layeronly  only the drawing pass (clear and layer draw into its target), no blur or composite
//   readdepth  as shipped plus a pass that reads the depth texture, so its copy is made

#include "game/content/rendering/PourScene.h"
#include "game/rendering/MetaballLayer.h"
#include "game/rendering/PostProcessFeature.h"
#include "game/rendering/RenderObjectsPass.h"
#include "game/rendering/RenderScreenSpaceMetaballs.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenBounds.h"
#include "engine/render/gl/GlBackend.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>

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
    void AddRenderPasses(ForwardRenderer& r, const RenderingData&) override { r.EnqueuePass(this); }
    void Execute(RenderContext& context, const RenderingData&) override {
        CommandBuffer cmd;
        cmd.Blit(RenderTargetIdentifier::CameraTarget(), RenderTargetIdentifier::CameraTarget(), material,
                 PixelRect{0, 0, 1, 1});
        context.ExecuteCommandBuffer(cmd);
    }
};

// The metaball feature's drawing pass alone, over the same rectangle.
class LayerOnly : public RendererFeature {
public:
    int reach = 0;
    void Create() override {
        pass = std::make_unique<frostova::RenderObjectsPass>(
            "LayerOnly", Shader::PropertyToID("_RenderMetaballsRT"), frostova::MetaballLayer::Mask());
    }
    void AddRenderPasses(ForwardRenderer& r, const RenderingData& data) override {
        pass->clipRect =
            ScreenBounds::OfLayers(data, frostova::MetaballLayer::Mask())
                .Expanded(reach)
                .ClampedTo(data.cameraTargetDescriptor.width, data.cameraTargetDescriptor.height);
        r.EnqueuePass(pass.get());
    }
    std::unique_ptr<frostova::RenderObjectsPass> pass;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_MetaballPour(benchmark::State& state) {
    Log::Logger().set_level(spdlog::level::warn); // every frame switches features, and says so
    SdlWindow window(WindowSettings{"bench", {1080, 1920}, true, false, false});
    World world;
    window.PumpEvents(world.Service<Input>());
    auto& system = world.Service<RenderSystem>();
    auto backend = std::make_unique<gl::GlBackend>();
    auto* gl = backend.get();
    system.SetBackend(std::move(backend));
    frostova::PourScene::Built pour = frostova::PourScene::Build(world, FROSTOVA_SOURCE_ASSET_DIR);
    auto* metaballs = pour.features.metaballs;
    auto depthReader = std::make_shared<DepthReader>();
    auto layerOnly = std::make_shared<LayerOnly>();
    layerOnly->reach = metaballs->BlurReach();
    system.Pipeline().AddFeature(depthReader);
    system.Pipeline().AddFeature(layerOnly);

    struct Variant {
        const char* name;
        bool metaballs, fullScreen, layerOnly, readDepth;
    };
    const Variant variants[] = {{"off", false, false, false, false},
                                {"on", true, false, false, false},
                                {"fullscreen", true, true, false, false},
                                {"layeronly", false, false, true, false},
                                {"readdepth", true, false, false, true}};
    auto frame = [&](const Variant& v) {
        metaballs->SetActive(v.metaballs);
        metaballs->clipToLayerBounds = !v.fullScreen;
        layerOnly->SetActive(v.layerOnly);
        depthReader->SetActive(v.readDepth);
        // As the common scene's switch does: the depth texture goes with the cream.
        system.pipeline.supportsCameraDepthTexture = v.metaballs || v.layerOnly;
        auto start = std::chrono::steady_clock::now();
        world.Step(1.0f / 60.0f);
        gl->Finish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (int i = 0; i < 2; ++i) // uploads and shader compiles
        for (const Variant& v : variants)
            frame(v);
    std::map<std::string, std::vector<double>> times;
    for (auto _ : state)
        for (const Variant& v : variants)
            times[v.name].push_back(frame(v));
    double off = Median(times["off"]);
    state.counters["off_ms"] = off;
    for (const Variant& v : variants) {
        if (std::string(v.name) == "off") continue;
        double ms = Median(times[v.name]);
        state.counters[std::string(v.name) + "_ms"] = ms;
        state.counters[std::string(v.name) + "_ratio"] = off > 0.0 ? ms / off : 0.0;
    }
}

} // namespace

BENCHMARK(BM_MetaballPour)->Unit(benchmark::kMillisecond)->MinTime(10.0);
