// Photos of the gameplay set on a real GL context, taken the way the shutter takes them: every
// shipped grade changes the photo and "no filter" leaves it ungraded; the next level is graded by
// the default again; the effects are in the photo, inside its square, and gone after it.

#include "PhotoRig.h"
#include "engine/render/OffscreenFixture.h"

#include "game/content/rendering/RendererAssets.h"
#include "game/rendering/PostProcessFeature.h"
#include "game/rendering/RenderScreenSpaceMetaballs.h"

#include "engine/render/ScreenCapture.h"

#include <cmath>
#include <cstdlib>

using namespace frostova;
using namespace frostova::testing;

namespace {

using Pixels = std::vector<std::uint8_t>;

constexpr int kGameplayScene = 2;

class PhotoRender : public fe::testing::OffscreenFixture {
protected:
    PhotoRender() { size = {108, 192}; }

    std::shared_ptr<PostProcessFeature> feature;
    fe::ScreenCapture* shutter = nullptr;
    PhotoParts parts;

    void SetUp() override {
        OffscreenFixture::SetUp();
        fe::Destroy(camera->gameObject()); // the set brings its own
        UseShippedAssets(*world);
        RendererAssets::Register(*world, FROSTOVA_SOURCE_ASSET_DIR).metaballs->SetActive(false);
        feature = RendererAssets::PostProcess(*world);
        fe::GameObject* holder = world->CreateObject("Shutter");
        world->Scenes().DontDestroyOnLoad(holder);
        shutter = holder->AddComponent<fe::ScreenCapture>();
        world->Scenes().Register(kGameplayScene, "Gameplay",
                                 [this](fe::Scene&) { parts = BuildPhotoParts(*world); });
    }
    void LoadGameplay() {
        world->Scenes().LoadSceneAsync(kGameplayScene);
        Render();
        Render(); // its managers have started
    }
    void UnloadGameplay() {
        world->Scenes().UnloadSceneAsync(kGameplayScene);
        Render();
        Render();
    }
    // The camera's view as the shutter captures it (the grade in, the interface out).
    Pixels Photo() {
        std::shared_ptr<fe::Texture> photo;
        shutter->camera = parts.set.camera;
        shutter->CaptureScreenAsTexture([&](std::shared_ptr<fe::Texture> t) { photo = std::move(t); });
        for (int frame = 0; frame < 3 && !photo; ++frame)
            Render();
        EXPECT_TRUE(photo);
        return photo ? photo->Pixels() : Pixels{};
    }
    Pixels Plain() {
        bool was = feature->IsActive();
        feature->SetActive(false);
        Pixels px = Photo();
        feature->SetActive(was);
        return px;
    }
    static double MeanDifference(const Pixels& a, const Pixels& b) {
        double sum = 0.0;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (i % 4 != 3) sum += std::abs(int(a[i]) - int(b[i]));
        return sum / double(a.size() / 4 * 3);
    }
    // The rows the photo keeps of the tall capture, counted from the bottom as the texture is.
    int SquareBottom() const { return static_cast<int>(std::nearbyint((size.y - size.x) / 1.45f)); }
    struct Changed {
        int count = 0, inSquare = 0;
    };
    Changed ChangedPixels(const Pixels& a, const Pixels& b) const {
        Changed changed;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                std::size_t i = (static_cast<std::size_t>(y) * size.x + x) * 4;
                int most = 0;
                for (int c = 0; c < 3; ++c)
                    most = std::max(most, std::abs(int(a[i + c]) - int(b[i + c])));
                if (most <= 8) continue;
                ++changed.count;
                if (y >= SquareBottom() && y < SquareBottom() + size.x) ++changed.inSquare;
            }
        return changed;
    }
};

TEST_F(PhotoRender, EveryShippedGradeChangesThePhotoAndNoFilterLeavesItUngraded) {
    LoadGameplay();
    feature->SetActive(true); // as in photo mode
    parts.PressBackground(3); // the first level's pink set
    for (int frame = 0; frame < 30; ++frame)
        Render();
    const Pixels plain = Plain();
    std::vector<Pixels> graded;
    for (int index = 1; index <= static_cast<int>(FilterRowPart::Grades().size()); ++index) {
        SCOPED_TRACE(FilterRowPart::Grades()[index - 1].name);
        parts.PressFilter(index);
        graded.push_back(Photo());
        EXPECT_GT(MeanDifference(graded.back(), plain), 6.0) << "a filter, not a tint";
        for (std::size_t other = 0; other + 1 < graded.size(); ++other)
            EXPECT_GT(MeanDifference(graded.back(), graded[other]), 2.0)
                << "differs from filter " << other + 1;
    }
    parts.PressFilter(0);
    EXPECT_EQ(Photo(), plain);
}

TEST_F(PhotoRender, TheNextLevelIsGradedByTheDefaultAgain) {
    LoadGameplay();
    feature->SetActive(true); // from the shop's start button on
    const Pixels firstLevel = Photo();
    EXPECT_GT(MeanDifference(firstLevel, Plain()), 0.5) << "the default grade tints the level";
    parts.PressFilter(5);
    parts.hub->OnPhotoModeEndEvent.Raise();
    UnloadGameplay();
    LoadGameplay();
    EXPECT_EQ(Photo(), firstLevel);
}

TEST_F(PhotoRender, EachBackgroundColourIsTheWallOfThePhoto) {
    LoadGameplay();
    feature->SetActive(false); // plain colours
    const auto& colours = GameManager::GetMasterData().BackgroundColors;
    // The hue of a colour, whatever the light makes of its brightness.
    auto hue = [](glm::vec3 c) { return c / (c.r + c.g + c.b); };
    for (int index : {1, 2, 3, 4, 0}) {
        SCOPED_TRACE(index);
        parts.PressBackground(index);
        for (int frame = 0; frame < 30; ++frame) // past the 0.5 s recolouring
            Render();
        const Pixels photo = Photo();
        glm::dvec3 sum{0.0};
        int count = 0;
        for (int y = SquareBottom() + size.x - 12; y < SquareBottom() + size.x; ++y) // the square's top rows
            for (int x = 0; x < size.x; ++x, ++count) {
                const std::uint8_t* p = &photo[(static_cast<std::size_t>(y) * size.x + x) * 4];
                sum += glm::dvec3(p[0], p[1], p[2]) / 255.0;
            }
        glm::vec3 wall = hue(glm::vec3(sum / static_cast<double>(count)));
        int nearest = 0;
        for (int k = 1; k < static_cast<int>(colours.size()); ++k)
            if (glm::distance(wall, hue(glm::vec3(colours[k].wallColor))) <
                glm::distance(wall, hue(glm::vec3(colours[nearest].wallColor))))
                nearest = k;
        EXPECT_EQ(nearest, index) << "the wall behind the cake wears the picked colour";
    }
}

TEST_F(PhotoRender, EachEffectIsInThePhotoInsideItsSquareAndGoneAfterIt) {
    LoadGameplay();
    feature->SetActive(false); // plain colours: the end of the photo switches the lookup off
    const Pixels none = Photo();
    parts.hub->OnPullUpEvent.Raise();
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(parts.effects.effects[index].title);
        if (index > 0) parts.PressEffect(index);
        for (int frame = 0; frame < 50; ++frame)
            Render();
        Changed changed = ChangedPixels(Photo(), none);
        EXPECT_GT(changed.count, size.x * size.y / 100) << "effect pixels in the photo";
        EXPECT_GE(changed.inSquare, changed.count * 9 / 10) << "and inside its square";
    }
    parts.hub->OnPhotoModeEndEvent.Raise();
    Render();
    EXPECT_EQ(Photo(), none);
}

} // namespace
