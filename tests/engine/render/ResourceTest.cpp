#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace fe;

namespace {

TEST(SkinnedMeshRenderer, VerticesFollowTheirWeightedBones) {
    World world;
    auto mesh = std::make_shared<Mesh>(std::vector<Vertex>{{{0, 0, 0}}, {{0, 2, 0}}, {{0, 1, 0}}},
                                       std::vector<std::uint32_t>{0, 1, 2});
    // Per vertex: four bone indices, then their weights. Vertex 0 follows bone 0, vertex 1 follows
    // bone 1, and vertex 2 is split evenly between them.
    mesh->SetSkinWeights(
        {{{0, 0, 0, 0}, {1, 0, 0, 0}}, {{1, 0, 0, 0}, {1, 0, 0, 0}}, {{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}}});
    auto* root = world.CreateObject("Flow");
    root->transform()->SetPosition({5, 0, 0}); // the renderer's own placement must not leak into the skinning
    auto* base = world.CreateObject("Base", root->transform());
    auto* tip = world.CreateObject("Tip", root->transform());
    tip->transform()->SetLocalPosition({0, 2, 0});
    auto* skin = root->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    // The tip has to stand at its rest height of 2 by now, because the expected positions are
    // measured as its movement from there.
    skin->SetBones({base->transform(), tip->transform()});

    tip->transform()->SetLocalPosition({0, 3, 1}); // the tip bone moves up one and forward one
    skin->PrepareForRender();
    const auto& v = skin->RenderMesh()->Vertices();
    EXPECT_EQ(v[0].position, glm::vec3(0, 0, 0));
    EXPECT_EQ(v[1].position, glm::vec3(0, 3, 1));
    // Half of the unmoved (0, 1, 0) plus half of the tip's (0, 2, 1).
    EXPECT_EQ(v[2].position, glm::vec3(0, 1.5f, 0.5f));
    EXPECT_EQ(mesh->Vertices()[1].position, glm::vec3(0, 2, 0)); // the bind pose stays as authored
}

// The cream's sheets: a coarse twin, deformed the same way each frame, stands in while small.
TEST(SkinnedMeshRenderer, AFarMeshIsDeformedByItsOwnDeformerAndDrawnOnlyWhileSmall) {
    World world;
    auto triangle = [] {
        return std::make_shared<Mesh>(std::vector<Vertex>{{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}},
                                      std::vector<std::uint32_t>{0, 1, 2});
    };
    auto* skin = world.CreateObject("Sheet")->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(triangle());
    float lift = 0.0f;
    auto raise = [&](std::span<Vertex> vertices) {
        for (Vertex& v : vertices)
            v.position.z = lift;
    };
    skin->deformer = raise;
    skin->SetFarMesh(triangle(), raise, 300.0f);
    lift = 2.0f;
    skin->PrepareForRender();
    const Mesh* near = skin->MeshAt(400.0f);
    const Mesh* far = skin->MeshAt(200.0f);
    EXPECT_EQ(near, skin->RenderMesh());
    ASSERT_NE(far, near);
    EXPECT_EQ(far->Vertices()[1].position, glm::vec3(1, 0, 2)) << "deformed this frame too";
    EXPECT_EQ(near->Vertices()[1].position, glm::vec3(1, 0, 2));
}

TEST(Resources, MissingImageFailsNamingTheFile) {
    try {
        Texture::FromFile("/nonexistent/cake.png");
        // FAIL records the failure and returns, so a load that does not throw never reaches the
        // catch.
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

TEST(Resources, AnUntexturedVariantDrawsMaterialsThatLeaveItsTextureUnset) {
    auto shader = Shader::FromSource("plain", "#pragma fe untextured _MainTex\nvoid main() {}\n");
    ASSERT_TRUE(shader->Untextured());
    EXPECT_EQ(shader->Untextured()->Defines(), "#define FE_UNTEXTURED\n");
    EXPECT_EQ(shader->Untextured()->Source(), shader->Source());
    EXPECT_FALSE(shader->Untextured()->Untextured());

    Material m(shader);
    EXPECT_EQ(&m.DrawnShader(), shader->Untextured().get());
    m.SetTextureScale("_MainTex", {2.0f, 2.0f}); // a scale alone sets no texture
    EXPECT_EQ(&m.DrawnShader(), shader->Untextured().get());
    m.SetMainTexture(Texture::Solid(glm::vec4(1.0f)));
    EXPECT_EQ(&m.DrawnShader(), shader.get());
    m.SetMainTexture(nullptr);
    EXPECT_EQ(&m.DrawnShader(), shader->Untextured().get());

    Material other(Shader::FromSource("other", "void main() {}\n"));
    EXPECT_EQ(&other.DrawnShader(), other.ShaderProgram().get());
}

// A shader folder of its own for the test; the usual one comes back afterwards.
struct ShaderFolder {
    // Initialised before the constructor body runs, so it holds the folder that was in use before
    // the switch.
    std::filesystem::path saved = Shader::SearchFolder();
    // The process id keeps test processes running at the same time out of each other's folder.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("frostova-shaders-" + std::to_string(::getpid()));
    ShaderFolder() {
        std::filesystem::create_directories(path);
        Shader::SetSearchFolder(path);
    }
    ~ShaderFolder() {
        Shader::SetSearchFolder(saved);
        std::filesystem::remove_all(path);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // shader reads it.
    void Write(const std::string& file, const std::string& text) const { std::ofstream(path / file) << text; }
};

TEST(Resources, IncludesAreSplicedFromTheShaderFolderWithTheirOwnLineNumbers) {
    ShaderFolder folder;
    folder.Write("part.glsl", "#pragma fe cull off\nvoid Part() {}\n");
    auto shader =
        Shader::FromSource("user", "#pragma fe blend alpha\n#include \"part.glsl\"\nvoid main() {}\n");
    ASSERT_FALSE(shader->IsErrorShader());
    // The part is source string 1 from its line 1; this file resumes at its line 3 as source string 0.
    EXPECT_EQ(shader->Source(), "\n#line 1 1\n\nvoid Part() {}\n#line 3 0\nvoid main() {}\n");
    EXPECT_EQ(shader->Includes(), (std::vector<std::string>{(folder.path / "part.glsl").string()}));
    EXPECT_EQ(shader->DefaultState().blend, BlendMode::Alpha);
    EXPECT_EQ(shader->DefaultState().cull, CullMode::Off) << "settings of an included part apply";
}

TEST(Resources, AMissingOrCyclicIncludeIsLoggedWithFileAndLineAndDrawsTheErrorShader) {
    ShaderFolder folder;
    folder.Write("loop.glsl", "// one\n#include \"loop.glsl\"\n");
    folder.Write("needs_missing.glsl", "// one\n\n#include \"nope.glsl\"\n");
    struct Case {
        std::string shader, expected;
    };
    for (const Case& c : {
             Case{"needs_missing", "shader 'needs_missing' (" +
                                       (folder.path / "needs_missing.glsl").string() +
                                       ":3): cannot include \"nope.glsl\""},
             Case{"loop", "loop.glsl:2): includes nest too deep"},
         }) {
        // A fresh capture per case, so a message from one shader cannot satisfy the check of the
        // next.
        LogCapture log;
        EXPECT_TRUE(Shader::Find(c.shader)->IsErrorShader()) << c.shader;
        EXPECT_TRUE(log.Contains(c.expected)) << c.shader;
    }
    LogCapture log;
    EXPECT_TRUE(Shader::FromSource("inline", "#include \"nope.glsl\"\n")->IsErrorShader());
    EXPECT_TRUE(log.Contains("shader 'inline' (<source>:1): cannot include \"nope.glsl\""));
}

} // namespace
