#pragma once
// A world drawing through the GL backend into a small offscreen window, with a camera looking down -z
// from (0, 0, 10) and helpers to read pixels back where world points project.

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlBackend.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <vector>

namespace fe::testing {

// Mesa frees some driver state only when unloaded, after the leak checker ran; keep it resident.
inline const bool kMesaResident = [] {
    dlopen("libEGL_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
    return true;
}();

// A shader drawing its material's `_Color` flat, unlit: for tests that count pixels of one colour.
inline std::shared_ptr<Shader> FlatColorMaterialShader() {
    return Shader::FromSource("flat", R"(
#ifdef VERTEX
layout(location = 0) in vec3 fe_Position;
uniform mat4 fe_Model;
uniform mat4 fe_ViewProjection;
void main() { gl_Position = fe_ViewProjection * fe_Model * vec4(fe_Position, 1.0); }
#endif
#ifdef FRAGMENT
out vec4 fe_FragColor;
uniform vec4 _Color = vec4(1.0);
void main() { fe_FragColor = _Color; }
#endif
)");
}

class OffscreenFixture : public ::testing::Test {
protected:
    glm::ivec2 size{64, 96};
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<World> world;
    RenderSystem* system = nullptr;
    Camera* camera = nullptr;

    void SetUp() override {
        window = std::make_unique<SdlWindow>(WindowSettings{"test", size, true, false, false});
        world = std::make_unique<World>(WorldSettings{{}, 7u});
        window->PumpEvents(world->Service<Input>());
        system = &world->Service<RenderSystem>();
        system->SetBackend(std::make_unique<gl::GlBackend>());
        system->pipeline.antialiasing = false; // exact pixels
        auto* cam = world->CreateObject("Camera");
        cam->transform()->SetPosition({0, 0, 10});
        camera = cam->AddComponent<Camera>();
        camera->fieldOfView = 40.0f;
        camera->backgroundColor = {0.1f, 0.1f, 0.1f, 1.0f};
    }
    void TearDown() override {
        world.reset();
        window.reset();
    }

    std::vector<std::uint8_t> Render(float dt = 0.02f) {
        world->Step(dt);
        return system->ReadScreen();
    }
    glm::ivec4 Pixel(const std::vector<std::uint8_t>& px, int x, int y) const {
        const auto* p = &px[(static_cast<std::size_t>(y) * size.x + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    glm::ivec4 PixelAt(const std::vector<std::uint8_t>& px, const glm::vec3& world) const {
        glm::vec3 s = camera->WorldToScreenPoint(world);
        return Pixel(px, static_cast<int>(s.x), static_cast<int>(s.y));
    }
    static void ExpectColor(glm::ivec4 got, glm::vec3 want, int tolerance = 4) {
        EXPECT_NEAR(got.r, want.r * 255.0f, tolerance);
        EXPECT_NEAR(got.g, want.g * 255.0f, tolerance);
        EXPECT_NEAR(got.b, want.b * 255.0f, tolerance);
    }
};

} // namespace fe::testing
