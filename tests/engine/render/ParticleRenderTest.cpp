// Particle systems drawn by the camera: on GL (pixels read back) and on the recording backend (order).

#include "OffscreenFixture.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RecordingBackend.h"

#include <gmock/gmock.h>

using namespace fe;
using ::testing::ElementsAre;

namespace {

// `count` motionless particles stacked at the object's position.
ParticleSystem* Burst(World& world, const std::string& name, glm::vec3 at, int count, glm::vec4 color,
                      ParticleBlendMode blend, float size = 0.8f) {
    // Returns the system already playing, yet callers go on to change its rendering fields. The
    // tests rely on those changes showing in the next frame.
    auto* object = world.CreateObject(name);
    object->transform()->SetPosition(at);
    auto* system = object->AddComponent<ParticleSystem>();
    // The particles live ten times as long as the system emits, so they are still there for tests
    // that draw more than one frame.
    system->main.duration = 1.0f;
    system->main.looping = false;
    system->main.startLifetime = 10.0f;
    system->main.startSpeed = 0.0f;
    system->main.startSize = size;
    system->main.startColor = color;
    // With no shape and no speed, the particles share one exact point, which makes the colour at
    // its projection predictable.
    system->shape.enabled = false;
    // A zero rate leaves the burst at time 0 as the sole source, so the number of particles is
    // exactly `count`.
    system->emission.rateOverTime = 0.0f;
    system->emission.bursts = {{0.0f, count}};
    system->rendering.blend = blend;
    system->Play();
    return system;
}

std::shared_ptr<Material> Unlit(glm::vec4 color) {
    auto m = Material::Create("unlit");
    m->SetColor(color);
    return m;
}

using ParticleGl = fe::testing::OffscreenFixture;

// The start colour (0.2, 0.1, 0) summed three times gives (0.6, 0.3, 0), and blue stays at the
// background's 0.1.
TEST_F(ParticleGl, AdditiveBurstAddsUpWhereTheCameraProjectsIt) {
    glm::vec3 at{0.8f, 1.2f, 0.0f};
    Burst(*world, "sparks", at, 3, {0.2f, 0.1f, 0.0f, 1.0f}, ParticleBlendMode::Additive, 2.4f);
    auto px = Render();
    // Three stacked additive dots: the background plus three times their colour.
    ExpectColor(PixelAt(px, at), {0.1f + 0.6f, 0.1f + 0.3f, 0.1f}, 8);
    ExpectColor(PixelAt(px, -at), {0.1f, 0.1f, 0.1f}, 1); // nothing anywhere else
    // The soft dot fades out towards its rim: a point near the edge is lit only a little.
    glm::ivec4 rim = PixelAt(px, at + glm::vec3(0.9f, 0.0f, 0.0f));
    // The background's 0.1 is about 26 of 255 and the centre's 0.7 about 179, so 30 to 80 means
    // lit, but far weaker than the middle.
    EXPECT_GT(rim.r, 30);
    EXPECT_LT(rim.r, 80);
}

TEST_F(ParticleGl, ParticlesAreDepthTestedWithoutWritingDepth) {
    auto* wall = world->CreateObject("wall");
    wall->transform()->SetPosition({-1.5f, 0.0f, 1.0f});
    wall->AddComponent<MeshRenderer>(MeshFactory::Box({1.2f, 6.0f, 0.1f}), Unlit({0, 0, 1, 1}));
    // Behind the wall: hidden.
    Burst(*world, "hidden", {-1.5f, 0.0f, 0.0f}, 1, {1, 1, 1, 1}, ParticleBlendMode::Alpha);
    // A near red dot drawn first (lower sorting order), then a far green one: without depth writes the
    // far one still blends over the near one.
    auto* nearDot =
        Burst(*world, "near", {0.0f, 0.0f, 2.0f}, 1, {1, 0, 0, 1}, ParticleBlendMode::Alpha, 2.0f);
    auto* farDot =
        Burst(*world, "far", {0.0f, 0.0f, 1.0f}, 1, {0, 1, 0, 0.5f}, ParticleBlendMode::Alpha, 2.0f);
    // Sorting order outranks distance. By distance alone the far green dot would come first, and
    // the test could not tell whether the red one had written depth.
    nearDot->rendering.sortingOrder = 0;
    farDot->rendering.sortingOrder = 1;
    auto px = Render();
    // The wall is 0.1 thick and centred on z = 1, so its front face is at 1.05.
    ExpectColor(PixelAt(px, {-1.5f, 0.0f, 1.05f}), {0, 0, 1}, 2);
    // Half-transparent green over opaque red gives 0.5 of both. Had the red dot written depth, the
    // green one would fail the depth test and the pixel would stay red.
    ExpectColor(PixelAt(px, {0.0f, 0.0f, 2.0f}), {0.5f, 0.5f, 0.0f}, 6);
}

TEST_F(ParticleGl, MeshParticlesAreDrawnInstancedEachBatchAtItsOwnPlace) {
    auto first = Burst(*world, "boxes", {-1.0f, 1.0f, 0.0f}, 4, {1, 0, 0, 1}, ParticleBlendMode::Alpha, 0.6f);
    // Replaces the billboard setup before the first frame. The unit box is scaled by the start
    // size 0.6, so its front face lies 0.3 from the centre, the z probed below.
    first->rendering.mode = ParticleRenderMode::Mesh;
    first->rendering.mesh = MeshFactory::Box({1, 1, 1});
    auto second =
        Burst(*world, "balls", {1.0f, -1.0f, 0.0f}, 2, {0, 1, 0, 1}, ParticleBlendMode::Alpha, 0.6f);
    second->rendering.mode = ParticleRenderMode::Mesh;
    second->rendering.mesh = MeshFactory::Sphere(0.5f);
    system->ambientSkyColor = system->ambientGroundColor = glm::vec3(1.0f); // unlit: plain colours
    auto px = Render();
    ExpectColor(PixelAt(px, {-1.0f, 1.0f, 0.3f}), {1, 0, 0}, 3);
    ExpectColor(PixelAt(px, {1.0f, -1.0f, 0.3f}), {0, 1, 0}, 3);
    // Takes x from the balls and y from the boxes, so a batch drawn with the other's position
    // would be likely to show here.
    ExpectColor(PixelAt(px, {1.0f, 1.0f, 0.0f}), {0.1f, 0.1f, 0.1f}, 1);
}

// The tinted particles start white, so the expected pixel is the material's colour itself: 1 times
// 0.5 stays 0.5.
TEST_F(ParticleGl, AMaterialTintsEverySystemThatWearsItAndRecolouringItRecoloursThem) {
    auto cream = Unlit({1.0f, 0.5f, 0.25f, 1.0f});
    glm::vec3 left{-1.0f, 0.0f, 0.0f}, right{1.0f, 0.0f, 0.0f}, plain{0.0f, 1.8f, 0.0f};
    for (glm::vec3 at : {left, right}) {
        auto* blobs = Burst(*world, "blobs", at, 1, {1, 1, 1, 1}, ParticleBlendMode::Alpha, 1.2f);
        blobs->rendering.material = cream;
    }
    // Farther, so drawn first, and untinted: were the tinted ones put in its batch they would stay white.
    Burst(*world, "white", plain, 1, {1, 1, 1, 1}, ParticleBlendMode::Alpha, 1.2f);
    auto px = Render();
    ExpectColor(PixelAt(px, left), {1.0f, 0.5f, 0.25f}, 8);
    ExpectColor(PixelAt(px, right), {1.0f, 0.5f, 0.25f}, 8);
    ExpectColor(PixelAt(px, plain), {1.0f, 1.0f, 1.0f}, 8);
    // Both systems hold the same material pointer, so one change must reach both on the next
    // render, with no replay of the bursts.
    cream->SetColor({0.2f, 0.4f, 1.0f, 1.0f});
    px = Render();
    ExpectColor(PixelAt(px, left), {0.2f, 0.4f, 1.0f}, 8);
    ExpectColor(PixelAt(px, right), {0.2f, 0.4f, 1.0f}, 8);
    ExpectColor(PixelAt(px, plain), {1.0f, 1.0f, 1.0f}, 8);
}

// --- order of the draws

class ParticleRecording : public ::testing::Test {
protected:
    World world{WorldSettings{{}, 3u}};
    // Not owned: the render system takes the backend over in SetUp, and this pointer is kept for
    // reading the log.
    RecordingBackend* backend = nullptr;
    Camera* camera = nullptr;

    void SetUp() override {
        world.Service<Input>().SetScreenSize({108.0f, 192.0f});
        auto recording = std::make_unique<RecordingBackend>();
        // Taken before the move, which leaves `recording` empty.
        backend = recording.get();
        world.Service<RenderSystem>().SetBackend(std::move(recording));
        auto* cam = world.CreateObject("Camera");
        // The camera sits at z = 10, so a larger z is nearer: an object at 3 is 7 away, one at -3
        // is 13 away.
        cam->transform()->SetPosition({0, 0, 10});
        camera = cam->AddComponent<Camera>();
    }
    std::vector<std::string> Frame() {
        // Clearing first makes the lines, and later CommandsOf calls, cover this one frame.
        backend->ClearLog();
        world.Step(0.02f);
        return backend->Lines();
    }
};

TEST_F(ParticleRecording, DrawnAfterOpaquesAndTransparentsBySortingOrderThenFarToNear) {
    auto* box = world.CreateObject("Box");
    box->AddComponent<MeshRenderer>(MeshFactory::Box({1, 1, 1}), Unlit({1, 1, 1, 1}));
    auto glass = Unlit({1, 1, 1, 0.5f});
    glass->SetTransparent(true);
    world.CreateObject("Glass")->AddComponent<MeshRenderer>(MeshFactory::Box({1, 1, 1}), glass);
    Burst(world, "Near", {0, 0, 3}, 2, glm::vec4(1), ParticleBlendMode::Alpha);
    Burst(world, "Far", {0, 0, -3}, 2, glm::vec4(1), ParticleBlendMode::Additive);
    // At 15 units this is the farthest system and would be drawn first by distance; its order of 5
    // moves it last.
    Burst(world, "OnTop", {0, 0, -5}, 2, glm::vec4(1), ParticleBlendMode::Alpha)->rendering.sortingOrder = 5;
    auto* hiddenLayer = Burst(world, "OtherLayer", {0, 0, 0}, 2, glm::vec4(1), ParticleBlendMode::Alpha);
    hiddenLayer->gameObject()->SetLayer(9);
    // Every layer except 9, so OtherLayer must be missing from the camera's draw.
    camera->cullingMask = LayerMask{~LayerMask::Of(9).value};
    Burst(world, "Interface", {0, 0, 0}, 2, glm::vec4(1), ParticleBlendMode::Alpha)->rendering.onOverlay =
        true;

    auto lines = Frame();
    // A line that is not found gives lines.size(), so the particle index is asserted to be smaller
    // before others are compared with it.
    auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    auto particles = at("DrawParticles [Far, Near, OnTop]");
    ASSERT_LT(particles, static_cast<long>(lines.size())) << ::testing::PrintToString(lines);
    EXPECT_LT(at("DrawRenderers [Box]"), particles);
    EXPECT_LT(at("DrawRenderers [Glass]"), particles);
    // Three systems go out in one command: its value 6 is 3 systems times 2 particles, and the
    // blends follow the drawn order Far, Near, OnTop.
    auto draw = backend->CommandsOf(RecordedCommand::Kind::DrawParticles);
    ASSERT_EQ(draw.size(), 1u);
    EXPECT_EQ(draw[0].value, 6.0f);
    EXPECT_THAT(draw[0].blends, ElementsAre("additive", "alpha", "alpha"));
}

TEST_F(ParticleRecording, NothingQueuedWithoutLiveParticles) {
    auto* system = Burst(world, "Sparks", {0, 0, 0}, 3, glm::vec4(1), ParticleBlendMode::Alpha);
    // Burst has already called Play, but no frame has run yet, so nothing can have been recorded.
    EXPECT_EQ(backend->CommandsOf(RecordedCommand::Kind::DrawParticles).size(), 0u);
    Frame();
    EXPECT_EQ(backend->CommandsOf(RecordedCommand::Kind::DrawParticles).size(), 1u);
    // The burst belongs to time 0 of a system that does not loop, so it does not fire again after
    // the clear and the next frame has nothing to draw.
    system->Clear();
    Frame();
    EXPECT_EQ(backend->CommandsOf(RecordedCommand::Kind::DrawParticles).size(), 0u);
}

} // namespace
