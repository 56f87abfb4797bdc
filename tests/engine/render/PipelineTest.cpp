#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBufferPool.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace fe;
using ::testing::ElementsAre;

namespace {

// SetUp takes this layer out of the opaque mask, so objects on it reach the log through LayerPass
// and not through the built-in opaque draw.
constexpr int kBlobLayer = 8;

// Draws one layer into an off-screen target against the camera's depth.
class LayerPass : public RenderPass {
public:
    LayerMask mask = LayerMask::Of(kBlobLayer);
    void OnCameraSetup(CommandBuffer& cmd, const RenderingData& data) override {
        auto desc = data.cameraTargetDescriptor;
        cmd.GetTemporaryRT(Shader::PropertyToID("_Blobs"), desc);
        // Colour goes to the temporary, but depth stays the camera's, so scenery already drawn can
        // hide the blobs.
        ConfigureTarget("_Blobs", RenderTargetIdentifier::CameraDepth());
        // Clears colour alone: the depth buffer is borrowed, and clearing it would lose the
        // scenery's depth.
        ConfigureClear(ClearFlag::Color, glm::vec4(0.0f));
    }
    void Execute(RenderContext& context, const RenderingData&) override {
        auto cmd = CommandBufferPool::Get("Layer");
        {
            // The scope writes BeginSample here and EndSample in its destructor. The inner block
            // ends it before the buffer is executed; otherwise EndSample would miss this frame's
            // log.
            ProfilingScope scope(*cmd, "Layer");
            cmd->DrawRenderers(mask);
        }
        context.ExecuteCommandBuffer(*cmd);
        // Given back after execution; the move leaves `cmd` empty, so nothing may use it below.
        CommandBufferPool::Release(std::move(cmd));
    }
};

// Ping-pongs through two temporaries, then composites onto the camera image.
class CompositePass : public RenderPass {
public:
    std::shared_ptr<Material> material;
    void Configure(CommandBuffer& cmd, const RenderTextureDescriptor& desc) override {
        // The final 0 asks for no depth buffer, unlike `_Blobs`, which copies the camera's
        // descriptor with its 24 bits.
        cmd.GetTemporaryRT(Shader::PropertyToID("tmpA"), desc.width, desc.height, 0);
        cmd.GetTemporaryRT(Shader::PropertyToID("tmpB"), desc.width, desc.height, 0);
        ConfigureTarget("tmpA");
        ConfigureTarget("tmpB");
    }
    void Execute(RenderContext& context, const RenderingData&) override {
        CommandBuffer cmd;
        // Commands run in the order recorded, so the first blit sees 1.5 and the second 0.5.
        // Setting both values up front would give both blits 0.5.
        cmd.SetGlobalFloat("_offset", 1.5f);
        cmd.Blit("_Blobs", "tmpA", material);
        cmd.SetGlobalFloat("_offset", 0.5f);
        cmd.Blit("tmpA", RenderTargetIdentifier::CameraTarget(), material);
        context.ExecuteCommandBuffer(cmd);
    }
    // Pairs with the two requests in Configure; a temporary added there needs its release here.
    void OnCameraCleanup(CommandBuffer& cmd) override {
        cmd.ReleaseTemporaryRT(Shader::PropertyToID("tmpA"));
        cmd.ReleaseTemporaryRT(Shader::PropertyToID("tmpB"));
    }
};

// Owns its two passes and queues plain pointers to them, so the feature must outlive the frame.
// Create has to run before AddRenderPasses, which would otherwise queue null.
class BlobFeature : public RendererFeature {
public:
    std::shared_ptr<Material> material =
        std::make_shared<Material>(Shader::FromSource("composite", ""), "Composite");
    int creates = 0;
    void Create() override {
        ++creates;
        layer = std::make_unique<LayerPass>();
        composite = std::make_unique<CompositePass>();
        composite->material = material;
    }
    void AddRenderPasses(ForwardRenderer& renderer, const RenderingData&) override {
        // Neither pass sets a renderPassEvent, so the order of queueing decides: the layer pass
        // must fill `_Blobs` before the composite reads it.
        renderer.EnqueuePass(layer.get());
        renderer.EnqueuePass(composite.get());
    }
    std::unique_ptr<LayerPass> layer;
    std::unique_ptr<CompositePass> composite;
};

// A pass after everything that only marks where it ran.
class MarkerPass : public RenderPass {
public:
    explicit MarkerPass(std::string n) : name(std::move(n)) {}
    std::string name;
    void Execute(RenderContext& context, const RenderingData&) override {
        CommandBuffer cmd;
        // The name goes into the log, so "_late" can be found as "SetGlobalFloat _late 1".
        cmd.SetGlobalFloat(name, 1.0f);
        context.ExecuteCommandBuffer(cmd);
    }
};

class MarkerFeature : public RendererFeature {
public:
    MarkerPass pass{"_late"};
    // Moves the pass to the last injection point before it is ever queued; the pass is a member,
    // so its address stays valid as long as the feature lives.
    void Create() override { pass.renderPassEvent = RenderPassEvent::AfterRendering; }
    void AddRenderPasses(ForwardRenderer& r, const RenderingData&) override { r.EnqueuePass(&pass); }
};

class PipelineFixture : public ::testing::Test {
protected:
    World world;
    // The three pointers below refer to things the world owns, and are valid while it lives.
    RecordingBackend* backend = nullptr;
    RenderSystem* system = nullptr;
    Camera* camera = nullptr;
    std::shared_ptr<Material> opaque = std::make_shared<Material>(Shader::FromSource("lit", ""), "Opaque");

    void SetUp() override {
        world.Service<Input>().SetScreenSize({108.0f, 192.0f});
        system = &world.Service<RenderSystem>();
        auto recording = std::make_unique<RecordingBackend>();
        // Read before the move hands ownership to the render system.
        backend = recording.get();
        system->SetBackend(std::move(recording));
        auto* cam = world.CreateObject("Camera");
        cam->transform()->SetPosition({0, 0, 10});
        camera = cam->AddComponent<Camera>();
        // All layers but the blob layer. Without this the opaque draw would list Blob next to
        // Scenery.
        system->Pipeline().opaqueLayerMask = LayerMask{~LayerMask::Of(kBlobLayer).value};
    }

    // Leaves the object under `name`, which is what the recorded DrawRenderers lines show. The
    // coarse sphere is enough, as nothing is rasterised.
    GameObject* Add(const std::string& name, glm::vec3 at, int layer, std::shared_ptr<Material> material) {
        auto* o = world.CreateObject(name);
        o->transform()->SetPosition(at);
        o->SetLayer(layer);
        o->AddComponent<MeshRenderer>(MeshFactory::Sphere(0.5f, 8, 4), std::move(material));
        return o;
    }

    std::vector<std::string> Frame() {
        // Also resets what CommandsOf returns, so counts taken after a call belong to the latest
        // frame.
        backend->ClearLog();
        world.Step(0.02f);
        return backend->Lines();
    }
};

TEST_F(PipelineFixture, ActiveFeatureRunsSetupConfigureExecuteAndCleanupInOrder) {
    Add("Scenery", {0, 0, 0}, 0, opaque);
    Add("Blob", {1, 0, 0}, kBlobLayer, opaque);
    auto feature = std::make_shared<BlobFeature>();
    system->Pipeline().AddFeature(feature);
    // ElementsAre allows no extra line, so any new command in the frame must be added here at its
    // place. The camera target is bound again after the composite because that pass left tmpB
    // bound, and the empty draw is the transparent one.
    EXPECT_THAT(Frame(),
                ElementsAre("BeginCamera 108x192", "SetTarget CameraTarget depth CameraDepth",
                            "Clear color+depth (0.95, 0.9, 0.92, 1)", "GetTemporary _Blobs 108x192 depth 24",
                            "SetTarget CameraTarget depth CameraDepth", "DrawRenderers [Scenery]",
                            // layer pass: its target with the camera's depth, cleared colour only
                            "SetTarget _Blobs depth CameraDepth", "Clear color (0, 0, 0, 0)",
                            "BeginSample Layer", "DrawRenderers [Blob]", "EndSample Layer",
                            // composite pass: the later of two declared targets is bound
                            "GetTemporary tmpA 108x192 depth 0", "GetTemporary tmpB 108x192 depth 0",
                            "SetTarget tmpB depth tmpB", "SetGlobalFloat _offset 1.5",
                            "Blit _Blobs -> tmpA with Composite", "SetGlobalFloat _offset 0.5",
                            "Blit tmpA -> CameraTarget with Composite",
                            "SetTarget CameraTarget depth CameraDepth", "DrawRenderers []",
                            "ReleaseTemporary tmpA", "ReleaseTemporary tmpB", "EndCamera"));
    EXPECT_EQ(feature->creates, 1);
}

TEST_F(PipelineFixture, InactiveFeatureQueuesNothingAndAcquiresNoTargets) {
    Add("Blob", {1, 0, 0}, kBlobLayer, opaque);
    auto feature = std::make_shared<BlobFeature>();
    system->Pipeline().AddFeature(feature);
    system->Pipeline().AddFeature(std::make_shared<MarkerFeature>());
    auto withBoth = Frame();
    // Index 0 is the blob feature, as features keep the order they were added in.
    system->Pipeline().Feature(0)->SetActive(false);
    auto lines = Frame();
    EXPECT_TRUE(backend->CommandsOf(RecordedCommand::Kind::GetTemporary).empty());
    EXPECT_TRUE(backend->CommandsOf(RecordedCommand::Kind::Blit).empty());
    EXPECT_EQ(system->Pipeline().QueuedPasses().size(), 1u); // only the marker
    EXPECT_LT(lines.size(), withBoth.size());
    system->Pipeline().Feature(0)->SetActive(true);
    Frame();
    // The two blits of CompositePass are back, so switching off does not lose the feature or its
    // passes.
    EXPECT_EQ(backend->CommandsOf(RecordedCommand::Kind::Blit).size(), 2u);
}

TEST_F(PipelineFixture, InjectionPointsOrderPassesAroundTheBuiltInDraws) {
    auto glass = std::make_shared<Material>(Shader::FromSource("glass", ""), "Glass");
    glass->SetTransparent(true);
    // Created out of depth order, at distances 5, 15 and 10 from the camera, so the expected list
    // cannot come from creation order.
    Add("Near glass", {0, 0, 5}, 0, glass);
    Add("Far glass", {0, 0, -5}, 0, glass);
    Add("Mid glass", {0, 0, 0}, 0, glass);
    system->Pipeline().AddFeature(std::make_shared<MarkerFeature>());
    auto lines = Frame();
    auto at = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) - lines.begin(); };
    auto transparents = at("DrawRenderers [Far glass, Mid glass, Near glass]"); // back to front
    // A missing line gives lines.size(); this stops the test when the sorted draw was not
    // recorded.
    ASSERT_LT(transparents, static_cast<long>(lines.size()));
    EXPECT_GT(at("SetGlobalFloat _late 1"), transparents);
}

TEST_F(PipelineFixture, DepthTextureOptionCopiesDepthAfterOpaques) {
    Frame();
    EXPECT_TRUE(backend->CommandsOf(RecordedCommand::Kind::CopyDepth).empty());
    // The option is off by default, as the first frame shows, and takes effect on the next frame.
    system->pipeline.supportsCameraDepthTexture = true;
    auto lines = Frame();
    EXPECT_THAT(lines, ::testing::Contains("CopyDepth _CameraDepthTexture"));
}

TEST_F(PipelineFixture, OpaquesAreDrawnFrontToBackWithEnclosuresLast) {
    auto other = std::make_shared<Material>(*opaque);
    other->name = "Other";
    Add("A far", {0, 0, -4}, 0, opaque);
    Add("B near", {0, 0, 4}, 0, other);
    Add("A near", {0, 0, 3}, 0, opaque);
    // A sky and a room around the camera: their centres are nearer than "A far", their walls are
    // behind everything, the sky's behind the room's.
    world.CreateObject("Sky")->AddComponent<MeshRenderer>(MeshFactory::Sphere(50.0f, 8, 4), other);
    world.CreateObject("Room")->AddComponent<MeshRenderer>(MeshFactory::Sphere(20.0f, 8, 4), opaque);
    Frame();
    auto draws = backend->CommandsOf(RecordedCommand::Kind::DrawRenderers);
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.front().drawn, (std::vector<std::string>{"B near", "A near", "A far", "Room", "Sky"}));
}

TEST_F(PipelineFixture, CaptureArrivesOnALaterFrameAtScreenSize) {
    auto* holder = world.CreateObject("Capture");
    auto* capture = holder->AddComponent<ScreenCapture>();
    std::shared_ptr<Sprite> got;
    capture->CaptureScreenAsSprite([&](std::shared_ptr<Sprite> s) { got = std::move(s); });
    // The request is still pending after one frame and is answered during the second, at the
    // screen size set in SetUp.
    Frame();
    EXPECT_FALSE(got);
    Frame();
    ASSERT_TRUE(got);
    ASSERT_TRUE(got->texture);
    EXPECT_EQ(got->texture->Width(), 108);
    EXPECT_EQ(got->texture->Height(), 192);
    EXPECT_EQ(got->size, glm::vec2(108, 192));
}

TEST_F(PipelineFixture, CaptureForADestroyedComponentIsDropped) {
    auto* holder = world.CreateObject("Capture");
    bool called = false;
    holder->AddComponent<ScreenCapture>()->CaptureScreenAsTexture(
        [&](std::shared_ptr<Texture>) { called = true; });
    // Destroyed while the request is pending. Two frames follow, as many as a capture needs to
    // arrive, so a callback that was going to run would have done so.
    world.Destroy(holder);
    Frame();
    Frame();
    EXPECT_FALSE(called);
}

// A headless run draws nothing, yet whoever waits for a photo must still get one.
TEST(ScreenCaptureHeadless, WithoutABackendTheCaptureArrivesBlankOnALaterFrame) {
    // No backend is set in this world, so there is no picture to read and the capture has to be
    // made up.
    World world;
    world.Service<Input>().SetScreenSize({30.0f, 50.0f});
    world.CreateObject("Camera")->AddComponent<Camera>();
    auto* capture = world.CreateObject("Capture")->AddComponent<ScreenCapture>();
    std::shared_ptr<Texture> got;
    capture->CaptureScreenAsTexture([&](std::shared_ptr<Texture> t) { got = std::move(t); });
    world.Step(0.02f);
    EXPECT_FALSE(got);
    world.Step(0.02f);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Width(), 30);
    EXPECT_EQ(got->Height(), 50);
    // 30 x 50 pixels of 4 bytes are 6000 zeros, which is transparent black.
    EXPECT_EQ(got->Pixels(), std::vector<std::uint8_t>(30 * 50 * 4, 0));
}

TEST(Materials, OwnCopyLeavesTheSharedMaterialAlone) {
    World world;
    auto shared = std::make_shared<Material>(Shader::FromSource("lit", ""), "Shared");
    shared->SetColor(glm::vec4(1, 0, 0, 1));
    auto* a = world.CreateObject("A")->AddComponent<MeshRenderer>(MeshFactory::Box({1, 1, 1}), shared);
    auto* b = world.CreateObject("B")->AddComponent<MeshRenderer>(MeshFactory::Box({1, 1, 1}), shared);
    // The first GetMaterial call gives A its own copy and changes that; B goes on using the shared
    // red one.
    a->GetMaterial()->SetColor(glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(shared->Color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(b->SharedMaterial()->Color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(a->GetMaterial(), a->GetMaterial()); // one copy, made once

    Material target(Shader::FromSource("unlit", ""));
    // After GetMaterial, A's SharedMaterial returns its own green copy, as the colour check below
    // shows.
    target.CopyPropertiesFrom(*a->SharedMaterial());
    EXPECT_EQ(target.Color(), glm::vec4(0, 1, 0, 1));
    // The copy brings the shader along too: the target began with "unlit" and ends with the one
    // A's material uses.
    EXPECT_EQ(target.ShaderProgram(), shared->ShaderProgram());
}

} // namespace

namespace {

TEST_F(PipelineFixture, SwitchingAFeatureLogsOnlyRealChanges) {
    auto feature = std::make_shared<MarkerFeature>();
    feature->name = "Marker";
    system->Pipeline().AddFeature(feature);
    // Starts after the feature is added, so the lines compared come from the switching alone.
    LogCapture log;
    // The feature starts on, so of the five calls the first, third and last change something and
    // log a line; the second and fourth repeat the current state and stay silent.
    for (bool on : {false, false, true, true, false})
        feature->SetActive(on);
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
        lines.push_back(line.text);
    EXPECT_THAT(lines, ElementsAre("renderer: feature Marker off", "renderer: feature Marker on",
                                   "renderer: feature Marker off"));
}

} // namespace
