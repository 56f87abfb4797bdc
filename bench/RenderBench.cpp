// Frame time of a portrait 1080x1920 offscreen frame: ~50 lit meshes plus a feature doing two
// full-screen blits (with and without FXAA), timed to GPU completion. Reports median and 99th-percentile
// frame times.

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlBackend.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace fe;

namespace {

// Copies the camera image out and back: two full-screen blits.
class TwoBlits : public RendererFeature, public RenderPass {
public:
    void Create() override { renderPassEvent = RenderPassEvent::AfterRendering; }
    void AddRenderPasses(ForwardRenderer& r, const RenderingData&) override { r.EnqueuePass(this); }
    void Execute(RenderContext& context, const RenderingData&) override {
        CommandBuffer cmd;
        int tmp = Shader::PropertyToID("_BenchCopy");
        cmd.GetTemporaryRT(tmp, -1, -1);
        cmd.Blit(RenderTargetIdentifier::CameraTarget(), tmp);
        cmd.Blit(tmp, RenderTargetIdentifier::CameraTarget());
        // Released only after the second blit, which still reads from it.
        cmd.ReleaseTemporaryRT(tmp);
        context.ExecuteCommandBuffer(cmd);
    }
};

// Builds one fixed scene and times whole world steps on it. The first argument sets the number of
// meshes and the second switches FXAA, so two runs with the same count show what the antialiasing
// costs.
void BM_PortraitFrame(benchmark::State& state) {
    SdlWindow window(WindowSettings{"bench", {1080, 1920}, true, false, false});
    World world;
    window.PumpEvents(world.Service<Input>());
    auto& system = world.Service<RenderSystem>();
    auto backend = std::make_unique<gl::GlBackend>();
    // The render system takes ownership of the backend below; this plain pointer stays for Finish
    // and the counters at the end.
    auto* gl = backend.get();
    system.SetBackend(std::move(backend));
    system.Pipeline().AddFeature(std::make_shared<TwoBlits>());
    system.pipeline.antialiasing = state.range(1) != 0;

    auto* cam = world.CreateObject("Camera");
    cam->transform()->SetPosition({0, 6, 14});
    cam->transform()->LookAt({0, 0, 0});
    cam->AddComponent<Camera>()->fieldOfView = 50.0f;
    auto* sun = world.CreateObject("Sun");
    sun->transform()->SetEulerAngles({-45, 30, 0});
    sun->AddComponent<DirectionalLight>();

    const int count = static_cast<int>(state.range(0));
    // Four meshes and six materials are shared by all the shapes. Indexing both by i gives 12
    // different pairs before they repeat, so neighbouring shapes differ in mesh and material.
    std::vector<std::shared_ptr<Mesh>> meshes{MeshFactory::Sphere(0.5f), MeshFactory::Torus(0.5f, 0.15f),
                                              MeshFactory::Cone(0.5f, 0.3f, 0.8f, {.flutes = 12}),
                                              MeshFactory::Capsule(0.3f, 1.0f)};
    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < 6; ++i) {
        auto m = Material::Create("lit");
        m->SetColor({0.6f + 0.07f * i, 0.8f, 1.0f - 0.1f * i, 1.0f});
        materials.push_back(m);
    }
    for (int i = 0; i < count; ++i) {
        auto* o = world.CreateObject("shape");
        float a = static_cast<float>(i) * 0.7f;
        // A widening spiral: each shape turns 0.7 radians further and sits 0.1 further out, at one
        // of five heights from -1.0 to 1.4. With 50 shapes the last one has a radius of 5.9.
        o->transform()->SetPosition(
            {std::cos(a) * (1.0f + i * 0.1f), (i % 5) * 0.6f - 1.0f, std::sin(a) * (1.0f + i * 0.1f)});
        o->AddComponent<MeshRenderer>(meshes[i % meshes.size()], materials[i % materials.size()]);
    }

    for (int i = 0; i < 5; ++i) { // warm-up: uploads and shader compiles
        world.Step(1.0f / 60.0f);
        gl->Finish();
    }
    std::vector<double> ms;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world.Step(1.0f / 60.0f);
        // Waits for the GPU, so the sample covers the drawing and not just the time to submit it.
        gl->Finish();
        // The clock is read before the sample is stored, so growth of the vector does not count in
        // these times.
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    // With an even number of samples this is the upper of the two middle ones: index 100 of 200.
    state.counters["median_ms"] = ms[ms.size() / 2];
    // For 200 samples this is index 198; for 50 it is index 49, the slowest frame, so short runs
    // report their maximum here.
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["draw_calls"] = gl->DrawCalls();
    state.counters["program_switches"] = gl->ProgramSwitches();
}

} // namespace

// Args: renderer count, FXAA on/off.
BENCHMARK(BM_PortraitFrame)->Args({50, 1})->Args({50, 0})->Unit(benchmark::kMillisecond)->MinTime(3.0);
