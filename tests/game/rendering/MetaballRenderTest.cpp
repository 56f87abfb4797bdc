// The shipped metaball shaders on a real GL context: blobs drawn by the feature merge, keep their
// edge soft and their hue, round off lighter in the middle, hide behind the scene and vanish with the
// feature; confined to the layer's bounds the image is the one the whole screen would give.

#include "engine/render/OffscreenFixture.h"

#include "game/content/rendering/PourBlobs.h"
#include "game/content/rendering/RendererAssets.h"
#include "game/rendering/PostProcessFeature.h"
#include "game/rendering/RenderScreenSpaceMetaballs.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

using namespace frostova;

namespace {

const glm::vec4 kCream{1.0f, 0.62f, 0.74f, 1.0f};
constexpr float kBlob = 1.0f; // world units; about 33 pixels here

class MetaballRender : public fe::testing::OffscreenFixture {
protected:
    RendererAssets::Built features;

    MetaballRender() { size = {160, 240}; }
    void SetUp() override {
        OffscreenFixture::SetUp();
        features = RendererAssets::Register(*world, FROSTOVA_SOURCE_ASSET_DIR);
        features.postProcess->SetActive(false); // plain colours to measure
    }

    fe::ParticleSystem* Blob(glm::vec3 at, float blobSize = kBlob, glm::vec4 color = kCream) {
        auto* object = world->CreateObject("Blob");
        object->transform()->SetPosition(at);
        auto* system = object->AddComponent<fe::ParticleSystem>();
        PourBlobs::Style(*system, color, blobSize);
        system->main.startSize = blobSize;
        system->main.looping = false;
        system->main.startLifetime = 1000.0f;
        system->main.startSpeed = 0.0f;
        system->shape.enabled = false;
        system->emission.rateOverTime = 0.0f;
        system->emission.bursts = {{0.0f, 1}};
        system->Play();
        return system;
    }
    // How far a pixel has gone from the background towards the cream, by its red (the channel that
    // separates them most), 0..1.
    float Cream(glm::ivec4 px) const { return (px.r - 25.5f) / (255.0f - 25.5f); }
    float CreamAt(const std::vector<std::uint8_t>& px, glm::vec3 at) const { return Cream(PixelAt(px, at)); }
    static int Difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        int most = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            most = std::max(most, std::abs(int(a[i]) - int(b[i])));
        return most;
    }
};

TEST_F(MetaballRender, TwoBlobsBridgeAGapNeitherCoversAloneAndTheOutsideStaysClear) {
    // 0.6 blob sizes apart: the midpoint is as far from each centre as the point outside the right one.
    Blob({-0.3f, 0.0f, 0.0f});
    auto* right = Blob({0.3f, 0.0f, 0.0f});
    auto px = Render();
    EXPECT_GE(CreamAt(px, {0.0f, 0.0f, 0.0f}), 0.8f) << "the gap is bridged";
    EXPECT_LE(CreamAt(px, {0.9f, 0.0f, 0.0f}), 0.02f) << "as far outside, nothing";

    right->Clear();
    px = Render();
    EXPECT_LE(CreamAt(px, {0.0f, 0.0f, 0.0f}), 0.02f) << "one blob alone does not reach the midpoint";
    EXPECT_GE(CreamAt(px, {-0.3f, 0.0f, 0.0f}), 0.9f);
}

TEST_F(MetaballRender, TheEdgeRampsOverPixelsTheMiddleIsLighterThanTheRimAndTheHueHolds) {
    Blob({0.0f, 0.0f, 0.0f}, 2.0f);
    auto px = Render();
    glm::vec3 centre = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
    // Walk right from the centre: the last solid pixel, then every pixel of the ramp.
    int solid = cx, ramp = 0;
    for (int x = cx; x < size.x; ++x) {
        float c = Cream(Pixel(px, x, cy));
        if (c >= 0.95f) solid = x;
        if (c > 0.05f && c < 0.95f) ++ramp;
        if (c <= 0.05f) break;
    }
    EXPECT_GE(ramp, 2) << "an anti-aliased edge, not a step";
    EXPECT_LE(ramp, 8) << "but still a crisp one";
    EXPECT_GT(solid - cx, 10);

    auto luma = [](glm::ivec4 p) { return 0.299f * p.r + 0.587f * p.g + 0.114f * p.b; };
    glm::ivec4 middle = Pixel(px, cx, cy), rim = Pixel(px, solid - 1, cy);
    EXPECT_GT(luma(middle), luma(rim) + 20.0f) << "a bulge, not a flat disc";
}

// Degrees around the colour wheel.
float Hue(glm::vec3 c) {
    float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), d = hi - lo;
    if (d <= 0.0f) return 0.0f;
    float h = hi == c.r   ? std::fmod((c.g - c.b) / d + 6.0f, 6.0f)
              : hi == c.g ? (c.b - c.r) / d + 2.0f
                          : (c.r - c.g) / d + 4.0f;
    return h * 60.0f;
}

TEST_F(MetaballRender, EachCreamKeepsItsHueFromTheThickMiddleToTheThinRim) {
    // The catalogue's pink, blue and yellow, one blob each.
    const glm::vec4 creams[] = {kCream, {0.38f, 0.56f, 0.93f, 1.0f}, {1.0f, 0.86f, 0.42f, 1.0f}};
    const float xs[] = {-1.3f, 0.0f, 1.3f};
    for (int i = 0; i < 3; ++i)
        Blob({xs[i], 0.0f, 0.0f}, kBlob, creams[i]);
    auto px = Render();
    for (int i = 0; i < 3; ++i) {
        float want = Hue(glm::vec3(creams[i]));
        for (float dx : {0.0f, 0.2f}) { // the middle, and most of the way out to the visible edge
            glm::vec3 got = glm::vec3(PixelAt(px, {xs[i] + dx, -0.05f, 0.0f})) / 255.0f;
            float apart = std::abs(Hue(got) - want);
            EXPECT_LT(std::min(apart, 360.0f - apart), 10.0f) << "cream " << i << " at " << dx;
        }
    }
}

TEST_F(MetaballRender, ABlobBehindTheSceneLeavesNothingAndOneInFrontShows) {
    auto wall = fe::Material::Create("unlit");
    wall->SetColor({0.3f, 0.5f, 0.9f, 1.0f});
    auto* box = world->CreateObject("Box");
    box->transform()->SetPosition({0.0f, 0.0f, 1.0f});
    box->AddComponent<fe::MeshRenderer>(fe::MeshFactory::Box({3.0f, 3.0f, 0.2f}), wall);
    auto before = Render();
    auto* hidden = Blob({0.0f, 0.0f, 0.0f});
    EXPECT_LE(Difference(Render(), before), 1) << "the cream behind the box is rejected";

    hidden->transform()->SetPosition({0.0f, 0.0f, 2.0f});
    EXPECT_GT(Difference(Render(), before), 100) << "and in front of it, it shows";
}

TEST_F(MetaballRender, SwitchedOffTheBlobsAreNotDrawnAtAll) {
    auto empty = Render();
    Blob({0.0f, 0.0f, 0.0f});
    features.metaballs->SetActive(false);
    EXPECT_LE(Difference(Render(), empty), 0);
}

TEST_F(MetaballRender, ConfinedToTheLayersBoundsItGivesTheWholeScreensImage) {
    auto* left = Blob({-1.2f, 1.0f, 0.0f}, 1.6f);
    auto* right = Blob({1.0f, -0.8f, 0.0f});
    features.metaballs->clipToLayerBounds = false;
    auto whole = Render();
    // Frames elsewhere leave old cream in the temporaries outside the next frame's rectangle.
    features.metaballs->clipToLayerBounds = true;
    right->transform()->SetPosition({0.6f, 2.0f, 0.0f});
    left->transform()->SetPosition({-1.0f, -2.0f, 0.0f});
    Render();
    right->transform()->SetPosition({1.0f, -0.8f, 0.0f});
    left->transform()->SetPosition({-1.2f, 1.0f, 0.0f});
    auto confined = Render();
    EXPECT_LE(Difference(confined, whole), 1);
}

} // namespace
