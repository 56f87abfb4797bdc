// The colour lookup a feature hands the renderer is applied by the camera's last pass on every path
// out: with and without edge smoothing, at full and half scale, on the screen and in photos.

#include "engine/render/OffscreenFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/ForwardRenderer.h"
#include "engine/render/ScreenCapture.h"

namespace fe {
namespace {

// Grades every camera through a table that maps every colour to one.
class GradeFeature : public RendererFeature {
public:
    ColorLookup lookup;
    void Create() override {}
    void AddRenderPasses(ForwardRenderer& renderer, const RenderingData&) override {
        renderer.SetColorLookup(lookup);
    }
};

const glm::vec3 kTableColor{1.0f, 0.5f, 0.0f};

using LastPass = testing::OffscreenFixture;

TEST_F(LastPass, GradesOnEveryPathOut) {
    auto feature = std::make_shared<GradeFeature>();
    feature->lookup = {Texture::Solid(glm::vec4(kTableColor, 1.0f), 32), 0.5f};
    feature->lookup.table->filter = FilterMode::Bilinear;
    system->Pipeline().AddFeature(feature);
    auto* capture = world->CreateObject("Capture")->AddComponent<ScreenCapture>();
    // Half way from the background (0.1 grey) to the table's colour.
    const glm::vec3 want = (glm::vec3(0.1f) + kTableColor) * 0.5f;
    struct Case {
        bool smoothing;
        float scale;
    } cases[] = {{false, 1.0f}, {true, 1.0f}, {false, 0.5f}, {true, 0.5f}};
    for (Case c : cases) {
        SCOPED_TRACE(::testing::Message() << "smoothing " << c.smoothing << ", scale " << c.scale);
        system->pipeline.antialiasing = c.smoothing;
        system->SetRenderScale(c.scale);
        ExpectColor(Pixel(Render(), size.x / 2, size.y / 2), want, 2);
        std::shared_ptr<Texture> photo;
        capture->CaptureScreenAsTexture([&](std::shared_ptr<Texture> t) { photo = std::move(t); });
        for (int frame = 0; frame < 4 && !photo; ++frame)
            Render();
        ASSERT_TRUE(photo);
        ExpectColor(glm::ivec4(photo->GetPixel(size.x / 2, size.y / 2) * 255.0f), want, 2);
    }
}

} // namespace
} // namespace fe
