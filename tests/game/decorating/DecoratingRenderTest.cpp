// The decorating stages on the GL renderer, pixels read back: a pour shows its cream in the mould, and
// the cream that has run down the cake moves while its texture pans.

#include "DecoratingFixture.h"

#include "engine/render/OffscreenFixture.h"

#include "game/content/models/creams/FlowSheet.h"

#include "engine/core/Input.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlBackend.h"

#include <algorithm>
#include <cmath>

using namespace frostova;
using frostova::testing::DecoratingRig;
using frostova::testing::Tiered;

namespace {

class DecoratingGl : public ::testing::Test {
protected:
    glm::ivec2 size{120, 180};
    std::unique_ptr<fe::SdlWindow> window;
    std::unique_ptr<DecoratingRig> rig;
    fe::Camera* camera = nullptr;

    void SetUp() override {
        window = std::make_unique<fe::SdlWindow>(fe::WindowSettings{"test", size, true, false, false});
        rig = std::make_unique<DecoratingRig>();
        window->PumpEvents(rig->world.Service<fe::Input>());
        auto& renderer = rig->world.Service<fe::RenderSystem>();
        renderer.SetBackend(std::make_unique<fe::gl::GlBackend>());
        renderer.pipeline.antialiasing = false;
        fe::GameObject* eye = rig->world.CreateObject("Camera");
        eye->transform()->SetPosition({0.0f, 2.4f, 2.8f});
        eye->transform()->LookAt({0.0f, 0.45f, 0.0f});
        camera = eye->AddComponent<fe::Camera>();
        camera->fieldOfView = 45.0f;
        camera->backgroundColor = {0.2f, 0.2f, 0.2f, 1.0f};
    }
    void TearDown() override {
        rig.reset();
        window.reset();
    }

    std::vector<std::uint8_t> Screen() { return rig->world.Service<fe::RenderSystem>().ReadScreen(); }
    glm::vec3 At(const std::vector<std::uint8_t>& px, glm::vec3 world) const {
        glm::vec3 s = camera->WorldToScreenPoint(world);
        const auto* p = &px[(static_cast<std::size_t>(s.y) * size.x + static_cast<std::size_t>(s.x)) * 4];
        return glm::vec3(p[0], p[1], p[2]) / 255.0f;
    }
    // Mean difference of two frames over a square of pixels round a screen point.
    float Change(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, glm::vec2 s,
                 int half) {
        float sum = 0.0f;
        int n = 0;
        for (int y = static_cast<int>(s.y) - half; y <= static_cast<int>(s.y) + half; ++y)
            for (int x = static_cast<int>(s.x) - half; x <= static_cast<int>(s.x) + half; ++x)
                for (int c = 0; c < 3; ++c, ++n) {
                    std::size_t i =
                        (static_cast<std::size_t>(y) * size.x + static_cast<std::size_t>(x)) * 4 + c;
                    sum += std::abs(static_cast<float>(a[i]) - static_cast<float>(b[i]));
                }
        return sum / static_cast<float>(n);
    }
};

// The strongest and the weakest channel of a colour.
std::pair<int, int> Order(glm::vec3 c) {
    int hi = 0, lo = 0;
    for (int i = 1; i < 3; ++i) {
        if (c[i] > c[hi]) hi = i;
        if (c[i] < c[lo]) lo = i;
    }
    return {hi, lo};
}

TEST_F(DecoratingGl, APourShowsItsCreamInTheMould) {
    rig->Build(Tiered(1, 1));
    rig->Start();
    rig->PlaceSticker();
    // On the cream's top, left of the topping and away from the stream.
    const CakeLayout& layout = rig->layout;
    glm::vec3 cream{-0.42f, layout.Floor(0) + layout.LayerHeightIn(0), 0.28f};
    glm::vec3 sponge = At(Screen(), cream);
    rig->Pour(IngredientType::Blue);
    rig->StepFor(4.3f);
    glm::vec3 poured = At(Screen(), cream);
    glm::vec3 blue = rig->master->CreamOptions[static_cast<std::size_t>(IngredientType::Blue)].color;
    EXPECT_EQ(Order(poured), Order(blue)) << "poured " << poured.r << ", " << poured.g << ", " << poured.b;
    EXPECT_NE(Order(sponge), Order(blue)) << "the sponge showed there before";
    EXPECT_GT(poured.b - poured.r, 0.2f);
}

TEST_F(DecoratingGl, TheRunOutCreamMovesWhileItsTexturePans) {
    rig->Build(Tiered(1, 1), false);
    rig->Start();
    rig->PlaceSticker();
    rig->Pour(IngredientType::Pink);
    rig->StepFor(4.3f);
    rig->hub->OnPullUpEvent.Raise();
    rig->StepFor(6.5f); // the flow has run out; the pan goes on
    ASSERT_FLOAT_EQ(rig->cake.flow.shapes[0]->Progress(), 1.0f);
    // On the flowing cream over the top's front edge.
    glm::vec3 flow = rig->cake.flow.shapes[0]->SurfacePoint(glm::half_pi<float>(), 0.8f);
    auto before = Screen();
    glm::vec3 pink = rig->master->CreamOptions[static_cast<std::size_t>(IngredientType::Pink)].color;
    EXPECT_EQ(Order(At(before, flow)).first, Order(pink).first) << "the patch is the pink cream";
    rig->StepFor(0.6f);
    auto after = Screen();
    EXPECT_FLOAT_EQ(rig->cake.flow.shapes[0]->Progress(), 1.0f) << "the sheet itself stands still";
    EXPECT_GT(Change(before, after, camera->WorldToScreenPoint(flow), 4), 1.0f)
        << "the swirl moved with the pan";
    // The background in a corner, away from the cake and the lifting mould, stays as it was.
    EXPECT_EQ(Change(before, after, {4.0f, static_cast<float>(size.y) - 5.0f}, 2), 0.0f);
}

} // namespace
