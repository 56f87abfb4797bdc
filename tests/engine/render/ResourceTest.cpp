#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

using namespace fe;

namespace {

TEST(SkinnedMeshRenderer, VerticesFollowTheirWeightedBones) {
    World world;
    auto mesh = std::make_shared<Mesh>(std::vector<Vertex>{{{0, 0, 0}}, {{0, 2, 0}}, {{0, 1, 0}}},
                                       std::vector<std::uint32_t>{0, 1, 2});
    mesh->SetSkinWeights(
        {{{0, 0, 0, 0}, {1, 0, 0, 0}}, {{1, 0, 0, 0}, {1, 0, 0, 0}}, {{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}}});
    auto* root = world.CreateObject("Flow");
    root->transform()->SetPosition({5, 0, 0}); // the renderer's own placement must not leak into the skinning
    auto* base = world.CreateObject("Base", root->transform());
    auto* tip = world.CreateObject("Tip", root->transform());
    tip->transform()->SetLocalPosition({0, 2, 0});
    auto* skin = root->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetBones({base->transform(), tip->transform()});

    tip->transform()->SetLocalPosition({0, 3, 1}); // the tip bone moves up one and forward one
    skin->PrepareForRender();
    const auto& v = skin->RenderMesh()->Vertices();
    EXPECT_EQ(v[0].position, glm::vec3(0, 0, 0));
    EXPECT_EQ(v[1].position, glm::vec3(0, 3, 1));
    EXPECT_EQ(v[2].position, glm::vec3(0, 1.5f, 0.5f));
    EXPECT_EQ(mesh->Vertices()[1].position, glm::vec3(0, 2, 0)); // the bind pose stays as authored
}

TEST(Resources, MissingImageFailsNamingTheFile) {
    try {
        Texture::FromFile("/nonexistent/cake.png");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/cake.png"), std::string::npos);
    }
}

TEST(Resources, ShaderProblemsAreLoggedWithFileAndLine) {
    LogCapture log;
    auto missing = Shader::Find("no_such_shader");
    EXPECT_TRUE(missing->IsErrorShader());
    EXPECT_TRUE(log.Contains("no_such_shader.glsl"));

    auto shader =
        Shader::FromSource("odd", "// header\n#pragma fe blend sideways\n#pragma fe queue transparent\n");
    EXPECT_TRUE(log.Contains("shader 'odd' (<source>:2): unknown setting 'blend sideways'"));
    EXPECT_TRUE(shader->DefaultState().IsTransparent());
    EXPECT_EQ(shader->Source(), "// header\n\n\n"); // pragma lines blanked, line numbers kept
}

} // namespace
