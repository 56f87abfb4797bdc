// The post-processing feature's colour lookup on a real GL context: tables mapped through the shipped
// shader, blended by the strength, read live from the settings; photos graded, the interface not.

#include "engine/render/OffscreenFixture.h"
#include "tools/frostova-luts/LutGrades.h"

#include "game/content/rendering/RendererAssets.h"
#include "game/rendering/LutTexture.h"
#include "game/rendering/PostProcessFeature.h"
#include "game/rendering/RenderScreenSpaceMetaballs.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Png.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace frostova;

namespace {

// Three different channel values, so channels swapped in the table or the shader would show.
const glm::vec3 kConstant{1.0f, 0.5f, 0.0f};

// Images drawn through a lookup table are compared channel by channel with the same strip of
// colours drawn without it. Use() installs a table, Plain() gives the ungraded reference and
// Worst() measures the distance from what is expected. The metaballs are switched off so that the
// lookup is what gets measured.
class PostProcessRender : public fe::testing::OffscreenFixture {
protected:
    PostProcessFeature* feature = nullptr;

    void SetUp() override {
        OffscreenFixture::SetUp();
        RendererAssets::Built built = RendererAssets::Register(*world, FROSTOVA_SOURCE_ASSET_DIR);
        built.metaballs->SetActive(false);
        feature = built.postProcess;
        // A screen-filling strip of 32 colours: every channel takes many values across it.
        std::vector<std::uint8_t> ramp;
        // Red climbs 0, 8 .. 248 while green falls 255, 247 .. 7. Blue jumps about: 7 shares no
        // factor with 32, so i * 7 % 32 visits each of 0..31 once; i = 5 gives 3 and so blue 24.
        // The fourth value is alpha.
        for (int i = 0; i < 32; ++i)
            for (int v : {i * 8, 255 - i * 8, (i * 7 % 32) * 8, 255})
                ramp.push_back(static_cast<std::uint8_t>(v));
        auto texture = fe::Texture::FromPixels(32, 1, std::move(ramp));
        // Point sampling keeps the 32 colours as flat bands instead of blending neighbours.
        texture->filter = fe::FilterMode::Point;
        auto material = fe::Material::Create("unlit");
        material->SetMainTexture(texture);
        auto* strip = world->CreateObject("Strip");
        strip->AddComponent<fe::MeshRenderer>(fe::MeshFactory::Box({8.0f, 8.0f, 0.1f}), material);
    }
    static std::shared_ptr<fe::Texture> Table(glm::vec3 (*grade)(glm::vec3)) {
        return LutTexture::FromImage(luts::Strip(grade));
    }
    static glm::vec3 Constant(glm::vec3) { return kConstant; }
    void Use(std::shared_ptr<fe::Texture> table, float amount) {
        // The whole struct is replaced, so a field not named here falls back to its default and
        // nothing carries over from the registered settings or an earlier call.
        feature->settings = {.LUT = true, .LutAmount = amount, .SourceLut = std::move(table)};
        feature->Create();
    }
    std::vector<std::uint8_t> Plain() {
        feature->SetActive(false);
        auto px = Render();
        // Leaves the feature on whatever it was before, so a test that wants it off must switch it
        // off after this call.
        feature->SetActive(true);
        return px;
    }
    // The largest difference of any channel between the image and `want` per pixel.
    template <class F>
    int Worst(const std::vector<std::uint8_t>& px, F&& want) {
        int worst = 0;
        // i is the byte offset of an RGBA pixel and c the channel within it, so want can index a
        // reference image with i + c. It answers in levels 0..255; alpha is not compared.
        for (std::size_t i = 0; i < px.size(); i += 4)
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(int(px[i + c]) - int(std::lround(want(i, c)))));
        return worst;
    }
};

TEST_F(PostProcessRender, TheIdentityTableLeavesTheImageAsItIs) {
    auto plain = Plain();
    Use(Table(luts::Identity), 1.0f);
    auto graded = Render();
    EXPECT_LE(Worst(graded, [&](std::size_t i, int c) { return float(plain[i + c]); }), 2);
}

TEST_F(PostProcessRender, AKnownTableAtHalfStrengthGivesTheMidpoint) {
    auto plain = Plain();
    Use(Table(Constant), 0.5f);
    auto graded = Render();
    // Where plain red is 0 the target is (0 + 255) / 2 = 127.5, rounded to 128; where plain green
    // is 255 it is (255 + 127.5) / 2 = 191.25, so 191.
    EXPECT_LE(
        Worst(graded, [&](std::size_t i, int c) { return (plain[i + c] + kConstant[c] * 255.0f) / 2.0f; }),
        2);
}

TEST_F(PostProcessRender, WithTheLookupOrTheFeatureOffColoursStay) {
    auto plain = Plain();
    // Each switch is tried alone, with a table that would turn the whole picture into one colour,
    // so a lookup that still ran could not go unnoticed.
    struct Case {
        bool lut, featureOn;
    } cases[] = {{false, true}, {true, false}};
    for (Case c : cases) {
        Use(Table(Constant), 1.0f);
        feature->settings.LUT = c.lut;
        feature->SetActive(c.featureOn);
        auto px = Render();
        EXPECT_EQ(px, plain) << "LUT " << c.lut << ", feature " << c.featureOn;
    }
}

TEST_F(PostProcessRender, SettingsWrittenWithoutARebuildShowInTheNextFrame) {
    auto plain = Plain();
    Use(Table(Constant), 0.5f);
    // Draws a frame at half strength first, so a strength or table kept from that frame would show
    // in the checks below.
    Render();
    feature->settings.LutAmount = 1.0f; // as the photo filters write the default: no rebuild
    EXPECT_LE(Worst(Render(), [&](std::size_t, int c) { return kConstant[c] * 255.0f; }), 1);
    feature->settings.SourceLut = Table(luts::Identity);
    EXPECT_LE(Worst(Render(), [&](std::size_t i, int c) { return float(plain[i + c]); }), 2);
    feature->settings.LUT = false;
    EXPECT_EQ(Render(), plain);
}

TEST_F(PostProcessRender, APhotoIsGradedAndTheInterfaceOverItIsNot) {
    auto* canvas = world->CreateObject<fe::RectTransform>("Canvas");
    canvas->AddComponent<fe::Canvas>();
    auto* rect = static_cast<fe::RectTransform*>(
        world->CreateObject<fe::RectTransform>("Panel", canvas->transform())->transform());
    rect->SetSizeDelta({400.0f, 400.0f});
    auto* panel = rect->gameObject()->AddComponent<fe::Image>();
    panel->SetColor({0.2f, 0.4f, 0.8f, 1.0f});
    Use(Table(Constant), 1.0f);
    auto* capture = world->CreateObject("Capture")->AddComponent<fe::ScreenCapture>();
    std::shared_ptr<fe::Texture> photo;
    capture->CaptureScreenAsTexture([&](std::shared_ptr<fe::Texture> t) { photo = std::move(t); });
    auto screen = Render();
    // The photo arrives through the callback, so it is checked only after a second frame has
    // passed.
    Render();
    ASSERT_TRUE(photo);
    // At the centre the photo holds the table's colour where the screen shows the panel: the
    // capture is graded but has no interface in it.
    ExpectColor(glm::ivec4(photo->GetPixel(size.x / 2, size.y / 2) * 255.0f), kConstant, 1);
    ExpectColor(Pixel(screen, size.x / 2, size.y / 2), {0.2f, 0.4f, 0.8f}, 1); // under the panel
    ExpectColor(Pixel(screen, 1, 1), kConstant, 1);                            // beside it
}

TEST_F(PostProcessRender, TheDefaultGradeWarmsTheSceneAFewLevels) {
    // As registered, before any filter wrote the settings.
    ASSERT_TRUE(feature->settings.LUT);
    EXPECT_FLOAT_EQ(feature->settings.LutAmount, RendererAssets::DefaultLutAmount);
    auto defaultGraded = Render();
    auto plain = Plain();
    double warmth = 0.0;
    int moved = 0;
    for (std::size_t i = 0; i < plain.size(); i += 4) {
        // The bytes are promoted to int before subtracting, so a channel that dropped gives a
        // negative value. Red +3 with blue -2 adds 5 to the warmth, while brightening both by 3
        // adds 0.
        int dr = defaultGraded[i] - plain[i], db = defaultGraded[i + 2] - plain[i + 2];
        warmth += dr - db;
        moved = std::max({moved, std::abs(dr), std::abs(db)});
    }
    EXPECT_GE(warmth / double(plain.size() / 4), 1.0) << "on the whole red gains on blue";
    EXPECT_GE(moved, 2);
    EXPECT_LE(moved, 12) << "a tint, not a filter";
}

TEST(ShippedLuts, TheCommittedFilesAreWhatTheToolMakes) {
    struct Set {
        std::filesystem::path folder;
        std::vector<luts::Lut> files;
        glm::ivec2 size;
    } sets[] = {
        {"luts", luts::AllLuts(), {1024, 32}},
        {"luts/thumbnails", luts::AllThumbnails(), {luts::kThumbnailSize, luts::kThumbnailSize}},
    };
    for (const Set& set : sets)
        for (const luts::Lut& lut : set.files) {
            std::filesystem::path path =
                std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) / set.folder / lut.file;
            std::string error;
            auto file = fe::Png::Read(path, error);
            // Ends the test at the first file that cannot be read, since the lines below
            // dereference it.
            ASSERT_TRUE(file) << path << ": " << error << " (run frostova-luts)";
            EXPECT_EQ(glm::ivec2(file->width, file->height), set.size) << path;
            // Compared with == inside EXPECT_TRUE so that a mismatch prints the path and not two
            // whole byte arrays.
            EXPECT_TRUE(file->rgba == lut.image.rgba) << path << " differs from frostova-luts' output";
        }
}

} // namespace
