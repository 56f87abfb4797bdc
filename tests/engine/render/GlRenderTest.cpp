// Rendering on a real offscreen GL context (SDL's offscreen driver on llvmpipe), pixels read back.

#include "OffscreenFixture.h" // keeps Mesa resident for the leak checker
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/gl/GlBackend.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace fe;

namespace {

// Width and height differ, so mixing them up in a size or a row stride shows in the pixels.
constexpr int kW = 64, kH = 96;
constexpr int kLayer = 9;

// Full-screen pass: (1 - source) * _offset, or solid green where the source has coverage.
std::string BlitShader(const char* body) {
    // One source holds both stages, selected by VERTEX and FRAGMENT. The body is pasted into the
    // fragment main after the source has been sampled, so it can use src, vUV and _offset and has
    // to set fe_FragColor itself. Positions go straight to clip space, without any camera matrix.
    return std::string(R"(
#pragma fe ztest always
#ifdef VERTEX
layout(location = 0) in vec3 fe_Position;
layout(location = 2) in vec2 fe_UV;
out vec2 vUV;
void main() { vUV = fe_UV; gl_Position = vec4(fe_Position.xy, 0.0, 1.0); }
#endif
#ifdef FRAGMENT
in vec2 vUV;
out vec4 fe_FragColor;
uniform sampler2D _MainTex;
uniform float _offset;
void main() { vec4 src = texture(_MainTex, vUV); )") +
           body + "}\n#endif\n";
}

// Gives each test a small window, a world with the GL backend and a camera at z = 10 looking
// towards negative z. Tests add shapes, call Render, and inspect single pixels of the returned
// screen.
class GlFixture : public ::testing::Test {
protected:
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<World> world;
    RenderSystem* system = nullptr;
    Camera* camera = nullptr;

    void SetUp() override {
        window = std::make_unique<SdlWindow>(WindowSettings{"test", {kW, kH}, true, false, false});
        world = std::make_unique<World>();
        window->PumpEvents(world->Service<Input>());
        system = &world->Service<RenderSystem>();
        // The backend is installed after the window has been made, because GL calls need a context
        // to work on.
        system->SetBackend(std::make_unique<gl::GlBackend>());
        auto* cam = world->CreateObject("Camera");
        cam->transform()->SetPosition({0, 0, 10});
        camera = cam->AddComponent<Camera>();
        camera->fieldOfView = 40.0f;
        // Three different channel values, about 51, 102 and 153 in bytes, so a swapped channel is
        // noticed wherever the background shows.
        camera->backgroundColor = {0.2f, 0.4f, 0.6f, 1.0f};
    }
    void TearDown() override {
        // The world goes first, so that the GL objects held by its render system are released
        // while the window's context still exists.
        world.reset();
        window.reset();
    }

    std::shared_ptr<Material> Flat(glm::vec4 color) {
        // A new material on each call, so a test can change the blending of one shape without
        // touching another.
        auto m = std::make_shared<Material>(fe::testing::FlatColorMaterialShader(), "flat");
        m->SetColor(color);
        return m;
    }
    // The world owns the object and the returned pointer only borrows it. Tests without a layer
    // argument stay on layer 0.
    GameObject* Add(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m, glm::vec3 at, int layer = 0) {
        auto* o = world->CreateObject("shape");
        o->transform()->SetPosition(at);
        o->SetLayer(layer);
        o->AddComponent<MeshRenderer>(std::move(mesh), std::move(m));
        return o;
    }
    std::vector<std::uint8_t> Render() {
        // Anything due in this frame, such as a capture callback, runs inside the step and so
        // before the screen is read.
        world->Step(0.02f);
        return system->ReadScreen();
    }
    static glm::ivec4 Pixel(const std::vector<std::uint8_t>& px, int x, int y) {
        // Four bytes per pixel with row 0 at the bottom, matching the camera's screen points: (5,
        // 10) starts at byte (10 * 64 + 5) * 4 = 2580. The coordinates must lie on the screen, as
        // nothing is checked here.
        const auto* p = &px[(static_cast<std::size_t>(y) * kW + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // The wanted colour runs from 0 to 1, while the tolerance is in steps of 255. Alpha is not
    // compared.
    static void ExpectColor(glm::ivec4 got, glm::vec3 want, int tolerance = 4) {
        EXPECT_NEAR(got.r, want.r * 255.0f, tolerance);
        EXPECT_NEAR(got.g, want.g * 255.0f, tolerance);
        EXPECT_NEAR(got.b, want.b * 255.0f, tolerance);
    }
};

TEST_F(GlFixture, LitMeshLandsWhereTheCameraProjectsIt) {
    auto lit = Material::Create("lit");
    lit->SetColor({1.0f, 0.3f, 0.3f, 1.0f});
    // Off centre on both axes, so an image flipped either way would put the sphere somewhere else.
    glm::vec3 at{-1.0f, 1.5f, 0.0f};
    Add(MeshFactory::Sphere(0.35f), lit, at);
    auto* sun = world->CreateObject("Sun");
    sun->transform()->SetEulerAngles({-40, 30, 0});
    sun->AddComponent<DirectionalLight>();
    auto px = Render();
    glm::vec3 s = camera->WorldToScreenPoint(at);
    glm::ivec4 hit = Pixel(px, static_cast<int>(s.x), static_cast<int>(s.y));
    // Shading makes the exact colour hard to predict, so only the lead of red over blue is
    // checked. The background has about 102 more blue than red and cannot pass.
    EXPECT_GT(hit.r, hit.b + 60) << "the sphere's red should be at its projected position";
    // The mirrored spot holds only the background.
    ExpectColor(Pixel(px, kW - 1 - static_cast<int>(s.x), kH - 1 - static_cast<int>(s.y)),
                {0.2f, 0.4f, 0.6f});
}

// The untextured variant must draw what the full shader draws over its white stand-in.
TEST_F(GlFixture, LitWithoutATextureDrawsAsLitOverWhiteAndATextureStillShows) {
    auto plain = Material::Create("lit");
    auto white = Material::Create("lit");
    white->SetMainTexture(Texture::Solid(glm::vec4(1.0f)));
    auto red = Material::Create("lit");
    red->SetMainTexture(Texture::Solid({1.0f, 0.0f, 0.0f, 1.0f}));
    ASSERT_NE(&plain->DrawnShader(), &white->DrawnShader());
    auto* sun = world->CreateObject("Sun");
    sun->transform()->SetEulerAngles({-40, 30, 0});
    sun->AddComponent<DirectionalLight>();
    std::vector<std::vector<std::uint8_t>> frames;
    for (const auto& m : {plain, white, red}) {
        GameObject* sphere = Add(MeshFactory::Sphere(1.0f), m, {0.0f, 0.0f, 0.0f});
        frames.push_back(Render());
        sphere->SetActive(false);
    }
    EXPECT_EQ(frames[0], frames[1]) << "the same shading, pixel for pixel";
    glm::ivec4 hit = Pixel(frames[2], kW / 2, kH / 2);
    EXPECT_GT(hit.r, hit.g + 60) << "a texture that is set is still read";
}

// Draws one layer into an off-screen target against the camera depth, then composites it as green.
class LayerComposite : public RendererFeature, public RenderPass {
public:
    std::shared_ptr<Material> composite;
    void Create() override {}
    // The feature is its own pass and enqueues a bare pointer to itself, so it has to stay alive
    // while the frame is rendered.
    void AddRenderPasses(ForwardRenderer& r, const RenderingData&) override { r.EnqueuePass(this); }
    void OnCameraSetup(CommandBuffer& cmd, const RenderingData& data) override {
        cmd.GetTemporaryRT(Shader::PropertyToID("_LayerRT"), data.cameraTargetDescriptor);
        // Colour goes to the temporary target but depth testing uses the camera's buffer, so layer
        // objects behind the scenery stay hidden.
        ConfigureTarget("_LayerRT", RenderTargetIdentifier::CameraDepth());
        // Only colour is cleared; clearing depth as well would wipe the scene's depth and let
        // hidden objects through. Zero alpha marks the pixels that no layer object covers.
        ConfigureClear(ClearFlag::Color, glm::vec4(0.0f));
    }
    void Execute(RenderContext& context, const RenderingData&) override {
        CommandBuffer cmd;
        cmd.DrawRenderers(LayerMask::Of(kLayer));
        // The temporary is read here as the source, after the layer has been drawn into it, so the
        // two commands cannot change places.
        cmd.Blit("_LayerRT", RenderTargetIdentifier::CameraTarget(), composite);
        context.ExecuteCommandBuffer(cmd);
    }
};

TEST_F(GlFixture, LayerPassDrawsOnlyItsLayerAndRespectsTheSceneDepth) {
    // Takes the layer out of the normal opaque pass. Otherwise the red boxes would be drawn there
    // too and would show without the feature.
    system->Pipeline().opaqueLayerMask = LayerMask{~LayerMask::Of(kLayer).value};
    glm::vec3 grey{0.5f, 0.5f, 0.5f}, blue{0.0f, 0.0f, 1.0f};
    Add(MeshFactory::Box({20, 20, 0.1f}), Flat(glm::vec4(grey, 1)), {0, 0, 0});
    Add(MeshFactory::Box({1, 1, 1}), Flat({1, 0, 0, 1}), {-1.2f, 1.5f, 2}, kLayer); // in front of the wall
    Add(MeshFactory::Box({1, 1, 1}), Flat({1, 0, 0, 1}), {1.2f, 1.5f, -2}, kLayer); // hidden behind it
    Add(MeshFactory::Box({1, 1, 1}), Flat(glm::vec4(blue, 1)), {0, -1.5f, 2}); // scenery, not on the layer
    auto feature = std::make_shared<LayerComposite>();
    feature->composite = std::make_shared<Material>(
        Shader::FromSource("green", BlitShader("fe_FragColor = vec4(0.0, 1.0, 0.0, src.a);")), "green");
    // The shader's alpha is the source's coverage, so blending leaves the scene untouched where
    // nothing was drawn.
    feature->composite->state.blend = BlendMode::Alpha;
    system->Pipeline().AddFeature(feature);

    auto px = Render();
    auto at = [&](glm::vec3 p) {
        glm::vec3 s = camera->WorldToScreenPoint(p);
        return Pixel(px, static_cast<int>(s.x), static_cast<int>(s.y));
    };
    // The sampled points lie on front faces: a box centred at z = 2 and 1 deep ends at 2.5. Green
    // instead of the box's own red shows that it came through the composite.
    ExpectColor(at({-1.2f, 1.5f, 2.5f}), {0, 1, 0});
    // The wall is 0.1 thick, so its front is at z = 0.05; the hidden box lies behind this pixel
    // and must leave no green.
    ExpectColor(at({1.2f, 1.5f, 0.05f}), grey);
    ExpectColor(at({0, -1.5f, 2.5f}), blue);

    feature->SetActive(false); // and without the feature the layer is not drawn at all
    px = Render();
    ExpectColor(at({-1.2f, 1.5f, 2.5f}), grey);
}

class InvertFeature : public RendererFeature, public RenderPass {
public:
    std::shared_ptr<Material> invert;
    // Runs after the scene is finished, so the blit reads the complete picture.
    void Create() override { renderPassEvent = RenderPassEvent::AfterRendering; }
    void AddRenderPasses(ForwardRenderer& r, const RenderingData&) override { r.EnqueuePass(this); }
    void Execute(RenderContext& context, const RenderingData&) override {
        CommandBuffer cmd;
        int tmp = Shader::PropertyToID("_Inverted");
        cmd.GetTemporaryRT(tmp, -1, -1);
        // Set as a global and not on the material, which checks that a blit's shader picks up
        // global floats.
        cmd.SetGlobalFloat("_offset", 0.5f);
        // The image goes through a temporary because a target cannot be reliably sampled while it
        // is being written. The second blit has no material and copies the result back.
        cmd.Blit(RenderTargetIdentifier::CameraTarget(), tmp, invert);
        cmd.Blit(tmp, RenderTargetIdentifier::CameraTarget());
        cmd.ReleaseTemporaryRT(tmp);
        context.ExecuteCommandBuffer(cmd);
    }
};

TEST_F(GlFixture, BlitRunsTheMaterialWithTheSourceAsMainTextureAndGlobalFloats) {
    auto feature = std::make_shared<InvertFeature>();
    feature->invert = std::make_shared<Material>(
        Shader::FromSource("invert", BlitShader("fe_FragColor = vec4((1.0 - src.rgb) * _offset, 1.0);")),
        "invert");
    system->Pipeline().AddFeature(feature);
    auto px = Render();
    // The background (0.2, 0.4, 0.6) becomes (1 - 0.2) * 0.5 = 0.4, then 0.3 and 0.2 in the same
    // way.
    ExpectColor(Pixel(px, kW / 2, kH / 2), {0.4f, 0.3f, 0.2f});
}

TEST_F(GlFixture, CaptureHandsBackTheScreenSizedImageOnALaterFrame) {
    Add(MeshFactory::Box({2, 2, 2}), Flat({1, 1, 0, 1}), {0, 0, 0});
    auto* capture = world->CreateObject("Capture")->AddComponent<ScreenCapture>();
    std::shared_ptr<Texture> got;
    capture->CaptureScreenAsTexture([&](std::shared_ptr<Texture> t) { got = std::move(t); });
    auto screen = Render();
    // The frame that takes the capture must not deliver it; the callback comes in the second
    // Render.
    EXPECT_FALSE(got);
    Render();
    ASSERT_TRUE(got);
    ASSERT_EQ(got->Width(), kW);
    ASSERT_EQ(got->Height(), kH);
    ASSERT_TRUE(got->HasPixels());
    // One point on the yellow box and two near opposite corners on the background. The comparison
    // uses the first frame's screen, the one that was captured.
    for (auto [x, y] : {std::pair{kW / 2, kH / 2}, std::pair{2, 2}, std::pair{kW - 3, kH - 3}}) {
        glm::vec4 c = got->GetPixel(x, y) * 255.0f;
        glm::ivec4 s = Pixel(screen, x, y);
        EXPECT_NEAR(c.r, s.r, 1);
        EXPECT_NEAR(c.g, s.g, 1);
        EXPECT_NEAR(c.b, s.b, 1);
    }
    ExpectColor(glm::ivec4(got->GetPixel(kW / 2, kH / 2) * 255.0f), {1, 1, 0}, 2);
}

// Shows the copied camera depth as grey levels.
class DepthView : public RendererFeature, public RenderPass {
public:
    std::shared_ptr<Material> view;
    void Create() override { renderPassEvent = RenderPassEvent::AfterRendering; }
    void AddRenderPasses(ForwardRenderer& r, const RenderingData&) override { r.EnqueuePass(this); }
    void Execute(RenderContext& context, const RenderingData&) override {
        CommandBuffer cmd;
        int tmp = Shader::PropertyToID("_DepthView");
        cmd.GetTemporaryRT(tmp, -1, -1);
        // The shader ignores the colour source and samples _CameraDepthTexture instead, so this
        // blit only serves to run it over every pixel.
        cmd.Blit(RenderTargetIdentifier::CameraTarget(), tmp, view);
        cmd.Blit(tmp, RenderTargetIdentifier::CameraTarget());
        context.ExecuteCommandBuffer(cmd);
    }
};

TEST_F(GlFixture, DepthTextureOptionGivesPassesTheSceneDepth) {
    Add(MeshFactory::Box({1, 1, 1}), Flat({1, 1, 1, 1}), {0, 0, 0});
    auto feature = std::make_shared<DepthView>();
    feature->view = std::make_shared<Material>(
        Shader::FromSource(
            "depthview",
            "uniform sampler2D _CameraDepthTexture;\n" +
                BlitShader("fe_FragColor = vec4(vec3(texture(_CameraDepthTexture, vUV).r), 1.0);")),
        "depthview");
    system->Pipeline().AddFeature(feature);
    system->pipeline.supportsCameraDepthTexture = true;
    // With near 1 and far 20, the face at 9.5 units has depth (1 - 1/9.5) / (1 - 1/20), about
    // 0.942, which is 240 in 8 bits.
    camera->nearClipPlane = 1.0f; // a short range so depth steps show in 8 bits
    camera->farClipPlane = 20.0f;
    auto px = Render();
    EXPECT_GE(Pixel(px, 2, 2).r, 254);                // nothing drawn: the far plane
    EXPECT_NEAR(Pixel(px, kW / 2, kH / 2).r, 240, 3); // the box face at 9.5 units
    EXPECT_GT(Pixel(px, kW / 2, kH / 2).r, 0);
}

// After the opaques, draws a nearer box over the middle, writing depth.
class NearBox : public RendererFeature, public RenderPass {
public:
    std::shared_ptr<Material> material;
    void Create() override {}
    void AddRenderPasses(ForwardRenderer& r, const RenderingData&) override { r.EnqueuePass(this); }
    void Execute(RenderContext& context, const RenderingData&) override {
        CommandBuffer cmd;
        // The front face is at z = 4.5, so 5.5 units from the camera. With the test's clip planes
        // that would show as about 220 in the depth view, clearly apart from the opaque box's 240.
        cmd.DrawMesh(MeshFactory::Box({1, 1, 1}), glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 4)),
                     material);
        context.ExecuteCommandBuffer(cmd);
    }
};

TEST_F(GlFixture, TheDepthTextureHoldsTheDepthAfterOpaquesAndIsCopiedOnlyWhenRead) {
    // The cast holds because SetUp installed a GlBackend.
    auto* gl = static_cast<gl::GlBackend*>(system->Backend());
    Add(MeshFactory::Box({1, 1, 1}), Flat({1, 1, 1, 1}), {0, 0, 0});
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = 20.0f;
    Render();
    // Taken after one full frame, so targets that the pool needs anyway are already in the count.
    std::size_t pooled = gl->PooledTargets();
    system->pipeline.supportsCameraDepthTexture = true;
    Render();
    EXPECT_EQ(gl->PooledTargets(), pooled) << "nobody read it: no copy was made";

    auto nearBox = std::make_shared<NearBox>();
    nearBox->material = Flat({1, 0, 0, 1});
    system->Pipeline().AddFeature(nearBox);
    auto view = std::make_shared<DepthView>();
    view->view = std::make_shared<Material>(
        Shader::FromSource(
            "depthview",
            "uniform sampler2D _CameraDepthTexture;\n" +
                BlitShader("fe_FragColor = vec4(vec3(texture(_CameraDepthTexture, vUV).r), 1.0);")),
        "depthview");
    // The view runs after rendering, when the near box has already been drawn, so a copy made that
    // late would contain the box.
    system->Pipeline().AddFeature(view);
    auto px = Render();
    // The box drawn after the opaques, nearer, is not in it: the opaque face at 9.5 units is.
    EXPECT_NEAR(Pixel(px, kW / 2, kH / 2).r, 240, 3);
}

// Fills a temporary red, a rectangle of it green, and copies a larger rectangle of it to the screen.
class ConfinedCopy : public RendererFeature, public RenderPass {
public:
    std::shared_ptr<Material> material; // null: the plain copy
    void Create() override { renderPassEvent = RenderPassEvent::AfterRendering; }
    void AddRenderPasses(ForwardRenderer& r, const RenderingData&) override { r.EnqueuePass(this); }
    void Execute(RenderContext& context, const RenderingData&) override {
        CommandBuffer cmd;
        int tmp = Shader::PropertyToID("_Confined");
        cmd.GetTemporaryRT(tmp, -1, -1);
        cmd.SetRenderTarget(tmp);
        cmd.ClearRenderTarget(false, true, {1, 0, 0, 1});
        // The rectangles are x, y, width, height: this one covers columns 20 to 29 and rows 30 to
        // 49, inside the blit's columns 10 to 39 and rows 20 to 59.
        cmd.ClearRenderTarget(false, true, {0, 1, 0, 1}, PixelRect{20, 30, 10, 20});
        // The rectangle limits what is written without shifting the picture, so each pixel comes
        // from the same place in the temporary.
        cmd.Blit(tmp, RenderTargetIdentifier::CameraTarget(), material, PixelRect{10, 20, 30, 40});
        context.ExecuteCommandBuffer(cmd);
    }
};

TEST_F(GlFixture, ClearsAndBlitsConfinedToARectangleTouchOnlyItsPixels) {
    // The second shader places its own vertices over the whole screen and knows nothing of the
    // rectangle, so the confinement has to hold without its help.
    struct Case {
        const char* name;
        std::shared_ptr<Material> material;
    } cases[] = {
        {"the shared vertex stage", nullptr},
        {"a vertex stage of its own",
         std::make_shared<Material>(Shader::FromSource("own", BlitShader("fe_FragColor = src;")), "own")},
    };
    auto feature = std::make_shared<ConfinedCopy>();
    system->Pipeline().AddFeature(feature);
    for (const Case& c : cases) {
        feature->material = c.material;
        auto px = Render();
        ExpectColor(Pixel(px, 25, 40), {0, 1, 0}); // both rectangles
        ExpectColor(Pixel(px, 12, 22), {1, 0, 0}); // the blit's, not the clear's
        ExpectColor(Pixel(px, 38, 58), {1, 0, 0});
        // Each point is exactly one pixel beyond one side of the blit: column 9, column 40, row 19
        // and row 60.
        for (auto [x, y] : {std::pair{9, 40}, std::pair{40, 40}, std::pair{25, 19}, std::pair{25, 60}})
            ExpectColor(Pixel(px, x, y), {0.2f, 0.4f, 0.6f}); // outside the blit: the scene
        // The checks above do not say which case they ran in. HasFailure stays true once set, so
        // cases after a failing one are named as well.
        if (HasFailure()) ADD_FAILURE() << "with " << c.name;
    }
}

TEST_F(GlFixture, CameraWithATargetTextureRendersAndCapturesAtThatSize) {
    Add(MeshFactory::Box({2, 2, 2}), Flat({0, 1, 0, 1}), {0, 0, 0});
    auto* thumbObject = world->CreateObject("Thumbnail camera");
    thumbObject->transform()->SetPosition({0, 0, 6});
    auto* thumb = thumbObject->AddComponent<Camera>();
    thumb->targetTexture =
        std::make_shared<RenderTarget>(RenderTextureDescriptor{32, 32, TextureFormat::RGBA8, 24});
    thumb->backgroundColor = {1, 1, 1, 1};
    auto* capture = world->CreateObject("Capture")->AddComponent<ScreenCapture>();
    // Points the capture at the second camera, so the result takes the size of that camera's
    // texture and not of the window.
    capture->camera = thumb;
    std::shared_ptr<Texture> got;
    capture->CaptureScreenAsTexture([&](std::shared_ptr<Texture> t) { got = std::move(t); });
    auto screen = Render();
    Render();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Width(), 32);
    EXPECT_EQ(got->Height(), 32);
    ExpectColor(glm::ivec4(got->GetPixel(16, 16) * 255.0f), {0, 1, 0}, 2);
    ExpectColor(glm::ivec4(got->GetPixel(1, 1) * 255.0f), {1, 1, 1}, 2);
    ExpectColor(Pixel(screen, 2, 2), {0.2f, 0.4f, 0.6f}); // the screen camera is unaffected
    // Adding a second camera must not change which one counts as the main camera.
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(GlFixture, ABrokenShaderIsReportedAndDrawsMagenta) {
    LogCapture log;
    auto broken = std::make_shared<Material>(
        Shader::FromSource("broken", "#ifdef VERTEX\nvoid main() { gl_Position = vec4(0); }\n#endif\n"
                                     "#ifdef FRAGMENT\nvoid main() { this is not glsl; }\n#endif\n"));
    // Large enough to fill the view, so the centre pixel is certain to show this material.
    Add(MeshFactory::Box({20, 20, 1}), broken, {0, 0, 0});
    auto px = Render();
    EXPECT_TRUE(log.Contains("shader 'broken': fragment stage of <source>"));
    ExpectColor(Pixel(px, kW / 2, kH / 2), {1, 0, 1});
}

TEST_F(GlFixture, CompilerMessagesAfterAnIncludeNameTheLineOfTheIncludingFile) {
    LogCapture log;
    auto broken = std::make_shared<Material>(
        Shader::FromSource("broken_blit", "#include \"fullscreen.vert.glsl\"\n"
                                          "#ifdef FRAGMENT\nvoid main() { this is not glsl; }\n#endif\n"));
    Add(MeshFactory::Box({20, 20, 1}), broken, {0, 0, 0});
    auto px = Render();
    EXPECT_TRUE(log.Contains("shader 'broken_blit': fragment stage of <source>: 0:3("))
        << "line 3 of the source";
    EXPECT_TRUE(log.Contains("(source 1 is ")) << "the included file is named";
    ExpectColor(Pixel(px, kW / 2, kH / 2), {1, 0, 1});
}

// Fills the list from a test-owned function each frame.
class ListSource : public OverlaySource {
public:
    std::function<void(OverlayDrawList&)> fill;
    // A source must have its function set before it is registered, since calling an empty
    // std::function throws.
    void BuildOverlay(OverlayDrawList& list, glm::vec2) override { fill(list); }
};

void Quad(OverlayDrawList& list, glm::vec2 lo, glm::vec2 hi, glm::vec4 color) {
    // Indices count from the start of the whole list, so each quad adds the vertices before it:
    // the second quad uses 4, 5, 6 and 4, 6, 7.
    auto base = static_cast<std::uint32_t>(list.vertices.size());
    // uv (0,0) is the image's top-left; the quad's top edge is at hi.y.
    list.vertices.push_back({{lo.x, lo.y}, {0, 1}, color});
    list.vertices.push_back({{hi.x, lo.y}, {1, 1}, color});
    list.vertices.push_back({{hi.x, hi.y}, {1, 0}, color});
    list.vertices.push_back({{lo.x, hi.y}, {0, 0}, color});
    list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

TEST_F(GlFixture, OverlayClipsAndShowsImagesTheRightWayUpAndReuploadsOnNewVersion) {
    auto image = std::make_shared<PixelImage>();
    image->width = 1;
    image->height = 2;
    image->rgba = {0, 255, 0, 255, /* top row */ 255, 0, 0, 255 /* bottom row */};
    image->version = 1;
    // FromPixels takes the bottom row first, while PixelImage above starts with the top row. The
    // overlay has to show both upright although their rows run in opposite directions.
    auto texture = Texture::FromPixels(1, 2, {255, 0, 0, 255, /* bottom */ 0, 0, 255, 255 /* top */});
    // Point filtering keeps red and blue from blending across the two-pixel height.
    texture->filter = FilterMode::Point;
    ListSource source;
    source.fill = [&](OverlayDrawList& list) {
        OverlayCommand clipped; // red, clipped to the left half
        // Read before Quad appends its six indices, because the command's range starts where the
        // list ended until then.
        clipped.firstIndex = static_cast<std::uint32_t>(list.indices.size());
        Quad(list, {0, 0}, {kW, 20}, {1, 0, 0, 1});
        clipped.indexCount = 6;
        // The quad spans all 64 columns but only the left 32 may be drawn, so column 59 has to
        // show the background.
        clipped.clip = glm::ivec4(0, 0, kW / 2, kH);
        list.commands.push_back(clipped);
        OverlayCommand img;
        img.image = image;
        img.firstIndex = static_cast<std::uint32_t>(list.indices.size());
        Quad(list, {0, 40}, {20, 80}, {1, 1, 1, 1});
        img.indexCount = 6;
        list.commands.push_back(img);
        OverlayCommand tex;
        tex.texture = texture;
        tex.firstIndex = static_cast<std::uint32_t>(list.indices.size());
        Quad(list, {40, 40}, {60, 80}, {1, 1, 1, 1});
        tex.indexCount = 6;
        list.commands.push_back(tex);
    };
    world->Service<OverlayRegistry>().Add(&source);
    auto px = Render();
    ExpectColor(Pixel(px, 5, 10), {1, 0, 0});
    ExpectColor(Pixel(px, kW - 5, 10), {0.2f, 0.4f, 0.6f}); // outside the clip
    ExpectColor(Pixel(px, 10, 75), {0, 1, 0}, 8);           // image's top row at the top
    ExpectColor(Pixel(px, 10, 45), {1, 0, 0}, 8);
    ExpectColor(Pixel(px, 50, 75), {0, 0, 1}, 8); // engine texture: its top row at the top too
    ExpectColor(Pixel(px, 50, 45), {1, 0, 0}, 8);

    // The same image object is changed in place without a new version, so the backend has no sign
    // that its uploaded copy is old.
    image->rgba = {255, 255, 255, 255, 255, 255, 255, 255};
    px = Render();
    ExpectColor(Pixel(px, 10, 75), {0, 1, 0}, 8); // same version: the uploaded copy stays
    ++image->version;
    px = Render();
    ExpectColor(Pixel(px, 10, 75), {1, 1, 1}, 8);
    // The registry was given the address of a local, and the world outlives this function until
    // TearDown, so the source has to be taken out here.
    world->Service<OverlayRegistry>().Remove(&source);
}

// A capture keeps its render target as its texture; the UI shows it like any image (the results
// polaroid). Render targets have a storage layout of their own, which must not change that.
TEST_F(GlFixture, ACaptureShowsThroughTheOverlayAsItWasTaken) {
    Add(MeshFactory::Box({2, 2, 2}), Flat({1, 1, 0, 1}), {0, 0, 0});
    auto* capture = world->CreateObject("Capture")->AddComponent<ScreenCapture>();
    std::shared_ptr<Texture> photo;
    capture->CaptureScreenAsTexture([&](std::shared_ptr<Texture> t) { photo = std::move(t); });
    Render();
    Render();
    ASSERT_TRUE(photo);
    ListSource source;
    source.fill = [&](OverlayDrawList& list) {
        for (glm::vec4 tint : {glm::vec4(1.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.5f)}) {
            OverlayCommand shown;
            shown.texture = photo;
            shown.firstIndex = static_cast<std::uint32_t>(list.indices.size());
            float x = tint.a < 1.0f ? 44.0f : 0.0f;
            Quad(list, {x, 40}, {x + 20, 80}, tint); // the photo's centre lands at (x + 10, 60)
            shown.indexCount = 6;
            list.commands.push_back(shown);
        }
    };
    world->Service<OverlayRegistry>().Add(&source);
    auto px = Render();
    ExpectColor(Pixel(px, 10, 60), {1, 1, 0}, 8);
    ExpectColor(Pixel(px, 54, 60), {0.6f, 0.7f, 0.3f}, 8); // half over the blue background
    world->Service<OverlayRegistry>().Remove(&source);
}

TEST_F(GlFixture, TransparentMaterialsBlendOverOpaquesBackToFront) {
    Add(MeshFactory::Box({20, 20, 0.1f}), Flat({0, 0, 1, 1}), {0, 0, 0});
    auto near = Flat({1, 0, 0, 0.5f});
    near->SetTransparent(true);
    auto far = Flat({0, 1, 0, 0.5f});
    far->SetTransparent(true);
    // The nearer box is added first on purpose. Drawing in order of creation would blend red
    // before green and give (0.25, 0.5, 0.25) instead.
    Add(MeshFactory::Box({1, 1, 0.1f}), near, {0, 0, 2});
    Add(MeshFactory::Box({1, 1, 0.1f}), far, {0, 0, 1}); // added later, still drawn first
    auto px = Render();
    // blue, then green at half, then red at half: (0.5, 0.25, 0.25)
    ExpectColor(Pixel(px, kW / 2, kH / 2), {0.5f, 0.25f, 0.25f}, 5);
}

} // namespace
