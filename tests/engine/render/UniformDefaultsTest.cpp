// GLSL ES takes no uniform initialisers: the ES path strips them and keeps their values to set after
// linking. A wrong parse shows as a black or invisible material in the browser only.

#include "engine/render/gl/UniformDefaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

using fe::gl::UniformDefault;
using fe::gl::UniformDefaults;

struct Case {
    const char* source;
    const char* stripped;
    std::vector<UniformDefault> defaults;
};

TEST(UniformDefaults, StripsInitialisersAndKeepsTheirValues) {
    const Case cases[] = {
        {"uniform float _Gloss = 0.75;", "uniform float _Gloss;", {{"_Gloss", {0.75f}}}},
        {"uniform vec4 _Color = vec4(1.0);", "uniform vec4 _Color;", {{"_Color", {1, 1, 1, 1}}}},
        {"uniform vec4 _Edge = vec4(1.0, 1.0, 1.0, 0.12);",
         "uniform vec4 _Edge;",
         {{"_Edge", {1, 1, 1, 0.12f}}}},
        {"uniform vec3 _Tint=vec3( .5 ,-2., 1e-1 ) ;",
         "uniform vec3 _Tint;",
         {{"_Tint", {0.5f, -2.0f, 0.1f}}}},
        {"uniform float _Bulge = 0.04;       // comment",
         "uniform float _Bulge;       // comment",
         {{"_Bulge", {0.04f}}}},
        // Declarations without a default, and samplers, stay as they are.
        {"uniform sampler2D _MainTex;\nuniform mat4 fe_Model;",
         "uniform sampler2D _MainTex;\nuniform mat4 fe_Model;",
         {}},
    };
    for (const auto& c : cases) {
        std::vector<UniformDefault> defaults;
        EXPECT_EQ(UniformDefaults::Strip(c.source, defaults), c.stripped) << c.source;
        ASSERT_EQ(defaults.size(), c.defaults.size()) << c.source;
        for (std::size_t i = 0; i < defaults.size(); ++i) {
            EXPECT_EQ(defaults[i].name, c.defaults[i].name) << c.source;
            ASSERT_EQ(defaults[i].values.size(), c.defaults[i].values.size()) << c.source;
            for (std::size_t k = 0; k < defaults[i].values.size(); ++k)
                EXPECT_FLOAT_EQ(defaults[i].values[k], c.defaults[i].values[k]) << c.source;
        }
    }
}

TEST(UniformDefaults, NoShippedShaderKeepsAnInitialiser) {
    // Any kind the strip does not know (an int, a matrix) would stop that shader compiling on ES.
    const std::regex initialised(R"(uniform\s+\w+\s+\w+\s*=)");
    int shaders = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) / "shaders")) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        std::vector<UniformDefault> defaults;
        std::string stripped = UniformDefaults::Strip(text.str(), defaults);
        EXPECT_FALSE(std::regex_search(stripped, initialised)) << entry.path();
        ++shaders;
    }
    EXPECT_GT(shaders, 0);
}

} // namespace
