// A model mirrored by a negative scale winds its triangles the other way round: the GL backend flips
// the front face for it, so back-face culling still keeps the side that faces the camera.

#include "OffscreenFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RecordingBackend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace fe;

namespace {

struct MirroredGl : fe::testing::OffscreenFixture {
    GameObject* Add(const std::string& name, glm::vec3 at, glm::vec3 scale) {
        auto lit = Material::Create("lit");
        lit->SetColor({1.0f, 0.6f, 0.7f, 1.0f});
        auto* o = world->CreateObject(name);
        o->transform()->SetPosition(at);
        o->transform()->SetLocalScale(scale);
        // A half shell open at the back: drawn inside out, the camera would look into its hollow.
        o->AddComponent<MeshRenderer>(MeshFactory::Hemisphere(0.8f, 40, 12, false), lit);
        o->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        return o;
    }
};

TEST_F(MirroredGl, AMirroredShellIsLitLikeItsTwinNotCulledToItsInside) {
    auto* sun = world->CreateObject("Sun");
    sun->transform()->SetEulerAngles({-30.0f, 180.0f, 0.0f}); // from above the camera, no side light
    sun->AddComponent<DirectionalLight>();
    glm::vec3 left{-1.1f, 0.0f, 0.0f}, right{1.1f, 0.0f, 0.0f};
    Add("Plain", left, {1.0f, 1.0f, 1.0f});
    Add("Mirrored", right, {-1.0f, 1.0f, 1.0f});
    Render();
    auto px = Render();
    auto& backend = static_cast<gl::GlBackend&>(*system->Backend());
    EXPECT_EQ(backend.MirroredDraws(), 1);
    for (glm::vec3 offset : {glm::vec3(0.0f), glm::vec3(0.0f, 0.4f, 0.0f), glm::vec3(0.3f, -0.3f, 0.0f)}) {
        glm::ivec4 plain = PixelAt(px, left + offset);
        // The mirror image of the plain shell's point.
        glm::ivec4 mirrored = PixelAt(px, right + glm::vec3(-offset.x, offset.y, offset.z));
        EXPECT_GT(plain.r, 120) << "lit";
        EXPECT_NEAR(mirrored.r, plain.r, 6);
        EXPECT_NEAR(mirrored.g, plain.g, 6);
        EXPECT_NEAR(mirrored.b, plain.b, 6);
    }
}

// The recording backend names what was drawn flipped; a turn by two mirrors is no mirror.
TEST(MirroredRecording, OnlyAnOddNumberOfNegativeAxesFlipsTheFrontFace) {
    World world;
    world.Service<Input>().SetScreenSize({108.0f, 192.0f});
    auto& system = world.Service<RenderSystem>();
    auto recording = std::make_unique<RecordingBackend>();
    RecordingBackend* backend = recording.get();
    system.SetBackend(std::move(recording));
    world.CreateObject("Camera")->AddComponent<Camera>()->transform()->SetPosition({0, 0, 10});
    const struct {
        const char* name;
        glm::vec3 scale;
        bool flipped;
    } cases[] = {{"Plain", {1, 1, 1}, false},
                 {"MirrorX", {-1, 1, 1}, true},
                 {"MirrorXY", {-1, -1, 1}, false},
                 {"MirrorXYZ", {-1, -1, -1}, true},
                 {"Squashed", {0.5f, 2.0f, -0.1f}, true}};
    auto material = std::make_shared<Material>(Shader::FromSource("lit", ""), "Lit");
    std::vector<std::string> expected;
    float x = -2.0f;
    for (const auto& c : cases) {
        auto* o = world.CreateObject(c.name);
        o->transform()->SetPosition({x, 0.0f, 0.0f});
        o->transform()->SetLocalScale(c.scale);
        o->AddComponent<MeshRenderer>(MeshFactory::Sphere(0.3f, 8, 4), material);
        if (c.flipped) expected.push_back(c.name);
        x += 1.0f;
    }
    world.Step(0.02f);
    auto draws = backend->CommandsOf(RecordedCommand::Kind::DrawRenderers);
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.front().drawn.size(), std::size(cases));
    EXPECT_THAT(draws.front().flipped, ::testing::UnorderedElementsAreArray(expected));
}

} // namespace
