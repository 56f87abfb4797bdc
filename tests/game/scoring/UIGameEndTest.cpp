#include "engine/platform/PlatformTestSupport.h"

#include "game/content/gallery/PhotoGalleryManagerPart.h"
#include "game/content/scoring/CurrencyManagerPart.h"
#include "game/content/scoring/UIGameEndPart.h"
#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/core/StoredCount.h"
#include "game/core/TestLevels.h"
#include "game/core/Utility.h"
#include "game/scoring/AccuracyManager.h"
#include "game/scoring/UIGameEnd.h"
#include "game/scoring/UIStarPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Png.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/RecordingShareSheet.h"
#include "engine/platform/ShareSheet.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <filesystem>
#include <optional>

using namespace frostova;
namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 0.01f;
constexpr int kLevelIndex = 4; // photo id 5
// Two stars pay 60 on top of this and three pay 100, which gives the 1560 and 1600 the tests
// expect.
constexpr int kBalance = 1500;

// Red carries the shade and green the pixel's index, so two photos with different shades never
// compare equal, nor does a photo with its pixels in another order.
std::shared_ptr<fe::PixelImage> Photo(std::uint8_t shade) {
    auto image = std::make_shared<fe::PixelImage>();
    image->width = image->height = 8;
    for (int i = 0; i < 64; ++i)
        image->rgba.insert(image->rgba.end(), {shade, static_cast<std::uint8_t>(i), 90, 255});
    return image;
}

// Empty while the file is missing or cannot be read as a PNG. An empty optional never equals a
// pixel vector, so callers can poll with it until the save is complete.
std::optional<std::vector<std::uint8_t>> PixelsOf(const fs::path& path) {
    std::string error;
    auto image = fe::Png::Read(path.string(), error);
    if (!image) return std::nullopt;
    return image->rgba;
}

// The gameplay scene's results screen with the common scene's services it calls: the count routines,
// the cash, the photo store (in a temp folder, sharing to a recording sheet) and the level's hub.
struct UIGameEndFixture : ::testing::Test {
    fe::test::TempFolder folder;
    fe::LogCapture log;
    // Optional so that one test can build several worlds in turn. The raw pointers below point
    // into the current one and are stale from a reset until Build sets them again.
    std::optional<fe::World> world;
    fe::RecordingShareSheet* sheet = nullptr;
    GameFlowManager* flow = nullptr;
    UIGameEndPart::Built screen;

    void SetUp() override { AccuracyManager::starCount = 0; }
    void TearDown() override { AccuracyManager::starCount = 0; }

    void Build(int stars, std::uint32_t seed = 1, int balance = kBalance) {
        AccuracyManager::starCount = stars;
        world.emplace(fe::WorldSettings{.dataDir = folder.path, .seed = seed});
        Prefs().SetInt("Frostova_Currency", balance);
        Prefs().SetInt("Frostova_Level", kLevelIndex);
        sheet = &world->Service<fe::ShareSheet>().Install(std::make_unique<fe::RecordingShareSheet>());
        fe::World::BuildBatch batch(*world);
        world->CreateObject("Utility")->AddComponent<Utility>();
        CurrencyManagerPart::Build(*world);
        PhotoGalleryManagerPart::Build(*world);
        auto* game = world->CreateObject("GameManager")->AddComponent<GameManager>();
        game->MasterData = frostova::testing::MakeMaster(8);
        flow = world->CreateObject("GameFlowManager")->AddComponent<GameFlowManager>();
        screen = UIGameEndPart::Build(*world, *fe::ui::Canvas(*world, "GameplayCanvas"));
    }
    fe::Prefs& Prefs() { return world->Service<fe::Prefs>(); }
    fs::path PhotoPath() const { return folder.path / "frostova_5.png"; }
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame)
            world->Step(kFrame);
    }
    // Photo mode's capture: the photo handed over, then the end of photo mode.
    void EndPhotoMode(std::shared_ptr<fe::PixelImage> photo) {
        world->Step(kFrame);
        if (photo) screen.screen->SetScreenShotImage(fe::Sprite::FromImage(std::move(photo)));
        flow->OnPhotoModeEndEvent.Raise();
    }
    float NextScale() { return screen.nextButton->transform()->LocalScale().x; }
    float StarScale(int k) { return screen.stars->m_StarList[k].StarImage->transform()->LocalScale().x; }
    // Steps until the likes have counted up and the payment begins; false if it never does.
    bool StepToPayment() {
        for (int i = 0; i < 600 && NextScale() == 0.0f; ++i)
            world->Step(kFrame);
        return NextScale() > 0.0f;
    }
    fe::TweenManager& Tweens() { return world->Service<fe::TweenManager>(); }
};

// The heart and emoji bursts flutter round the photo; dozens of big faces hid the photo, the stars and
// the cash. A light burst: a handful alive at once, each well under a star's size.
TEST_F(UIGameEndFixture, TheHeartAndEmojiBurstsStayLightEnoughToReadThroughThem) {
    for (int stars : {1, 3}) {
        SCOPED_TRACE(std::to_string(stars) + " stars");
        Build(stars);
        EndPhotoMode(Photo(40));
        std::vector<fe::ParticleSystem*> bursts = screen.emojis;
        bursts.push_back(screen.hearts);
        // The largest number alive in one frame over all bursts together, and the largest start
        // size of a single particle, both kept over 5 s. The size limit comes to 0.6 * 170 = 102
        // units.
        int most = 0;
        float biggest = 0.0f;
        for (int frame = 0; frame < 500; ++frame) {
            world->Step(kFrame);
            int alive = 0;
            for (fe::ParticleSystem* burst : bursts) {
                alive += burst->ParticleCount();
                for (const fe::Particle& p : burst->Particles())
                    biggest = std::max(biggest, p.startSize);
            }
            most = std::max(most, alive);
        }
        EXPECT_GT(most, 0) << "the bursts play";
        EXPECT_LE(most, 16);
        EXPECT_LE(biggest, 0.6f * 170.0f) << "against the star's 170 units";
    }
}

TEST_F(UIGameEndFixture, LikesFollowTheStarsAndTheSavedCountIsTheOneShown) {
    struct Case {
        int stars;
        int min, max; // likes, the upper bound excluded
        int emoji;    // the burst that plays, -1 none
    };
    // The likes are random within the range, so each case runs with several seeds. With no stars
    // the range 0 to 1, upper bound excluded, leaves only 0, and no emoji burst may play.
    const Case cases[] = {{3, 5000, 10000, 0}, {2, 500, 1000, 1}, {1, 1, 10, 2}, {0, 0, 1, -1}};
    for (const Case& c : cases) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(::testing::Message() << c.stars << " stars, seed " << seed);
            Build(c.stars, seed);
            auto photo = Photo(static_cast<std::uint8_t>(40 + seed));
            EndPhotoMode(photo);
            Step(0.6f); // past the fade-in: the likes are drawn and the photo goes to the gallery
            int likes = screen.screen->likeCount;
            EXPECT_GE(likes, c.min);
            EXPECT_LT(likes, c.max);
            for (int e = 0; e < 3; ++e)
                EXPECT_EQ(screen.emojis[e]->ParticleCount() > 0, e == c.emoji) << "emoji " << e;
            // The save may take several frames, so the file is polled until it decodes to exactly
            // this photo.
            ASSERT_TRUE(fe::test::StepUntil(*world, [&] { return PixelsOf(PhotoPath()) == photo->rgba; }));
            ASSERT_TRUE(StepToPayment()); // early for a few likes: the count ends when it gets there
            Step(1.5f);
            EXPECT_EQ(screen.likes->Content(), Utility::FormatN0(likes));
            EXPECT_EQ(Prefs().GetInt("frostovaLikes_5"), likes) << "saved as shown";
            EXPECT_EQ(Prefs().GetInt("pgLastPhotoId"), 5);
            for (int k = 0; k < 3; ++k)
                EXPECT_FLOAT_EQ(StarScale(k), k < c.stars ? 1.0f : 0.0f) << "star " << k;
            // The copy flew into the gallery button and shrank away there.
            glm::vec3 landed = screen.movingPhoto->transform()->Position();
            EXPECT_LT(glm::distance(landed, screen.galleryTarget->Position()), 0.5f);
            EXPECT_EQ(screen.movingPhoto->transform()->LocalScale(), glm::vec3(0.0f));
            world.reset();
            fs::remove(PhotoPath());
        }
    }
}

TEST_F(UIGameEndFixture, CashShowsTheOldBalanceThenCountsToTheNewOneStoredAtPayment) {
    Build(2);
    // A marker the screen has to overwrite, so the 1,500 below must come from the end of photo
    // mode and not from the build.
    screen.cash->SetText("?");
    EndPhotoMode(Photo(10));
    EXPECT_EQ(screen.cash->Content(), "1,500") << "this level's payment not in it yet";
    ASSERT_TRUE(StepToPayment());
    EXPECT_EQ(Prefs().GetInt("Frostova_Currency"), 1560) << "credited at once";
    EXPECT_TRUE(log.Contains("Cash added: 60: Current amount: 1560"));
    EXPECT_EQ(screen.coins->emission.bursts.front().count, 30) << "half the payment";
    world->Step(kFrame);
    EXPECT_EQ(screen.coins->ParticleCount(), 30);
    // One frame and 0.9 s make 0.91 s after the payment, still inside the one-second wait; the 150
    // frames after it reach 2.41 s, when the count is over.
    Step(0.9f);
    EXPECT_EQ(screen.cash->Content(), "1,500") << "the count waits a second";
    bool punched = false;
    for (int i = 0; i < 150; ++i) {
        world->Step(kFrame);
        // Checked in each frame, because the scale is back at 1 by the end of the count and a
        // single look then would miss the punch.
        punched |= screen.cash->transform()->LocalScale().x != 1.0f;
    }
    EXPECT_TRUE(punched) << "the label punches while it counts";
    EXPECT_EQ(screen.cash->Content(), "1,560");
    EXPECT_EQ(screen.cash->transform()->LocalScale(), glm::vec3(1.0f)) << "and stops when done";
    EXPECT_FALSE(Tweens().IsTweening(screen.cash->transform()));
}

TEST_F(UIGameEndFixture, ABalanceAtTheTopOfTheRangeCountsToWhatIsStored) {
    Build(3, 1, 2147483647);
    EndPhotoMode(Photo(10));
    ASSERT_TRUE(StepToPayment());
    Step(3.0f);
    EXPECT_EQ(Prefs().GetInt("Frostova_Currency"), StoredCount::kMax);
    EXPECT_EQ(screen.cash->Content(), Utility::FormatN0(StoredCount::kMax));
}

TEST_F(UIGameEndFixture, StarsLandOneTenthOfASecondApartOnceTheLikesAreCounted) {
    Build(2);
    EndPhotoMode(Photo(10));
    EXPECT_EQ(StarScale(0), 0.0f);
    ASSERT_TRUE(StepToPayment());
    // Minus one means the star has not begun to show. The start is the first frame with a scale
    // above zero, with one and a half frames of tolerance, and the peak catches the overshoot to
    // about 1.5 before the star settles at 1.
    float started[3] = {-1.0f, -1.0f, -1.0f};
    float peak[3] = {};
    for (int i = 1; i <= 50; ++i) {
        world->Step(kFrame);
        for (int k = 0; k < 3; ++k) {
            if (started[k] < 0.0f && StarScale(k) > 0.0f) started[k] = static_cast<float>(i) * kFrame;
            peak[k] = std::max(peak[k], StarScale(k));
        }
    }
    EXPECT_NEAR(started[0], 0.1f, 1.5f * kFrame);
    EXPECT_NEAR(started[1], 0.2f, 1.5f * kFrame);
    EXPECT_LT(started[2], 0.0f) << "the third stays empty";
    EXPECT_GT(screen.stars->sparkles[1]->ParticleCount(), 0) << "a landed star sparkles";
    EXPECT_EQ(screen.stars->sparkles[2]->ParticleCount(), 0);
    EXPECT_NEAR(peak[0], 1.5f, 0.05f);
    EXPECT_FLOAT_EQ(StarScale(0), 1.0f);
    EXPECT_FLOAT_EQ(StarScale(1), 1.0f);
}

TEST_F(UIGameEndFixture, NextAtTheEarliestLeavesNothingRunning) {
    Build(3);
    EndPhotoMode(Photo(10));
    ASSERT_TRUE(StepToPayment());
    screen.nextButton->onClick.Raise(); // the first frame it shows: the cash not counted yet
    // Checked with no step in between: the press itself must end the tweens of the panel and the
    // cash label.
    EXPECT_FALSE(Tweens().IsTweening(screen.panel));
    EXPECT_FALSE(Tweens().IsTweening(screen.cash->transform()));
    Step(0.3f);
    EXPECT_EQ(Tweens().ActiveCount(), 0) << "only the button's own press punch ran on";
    EXPECT_FALSE(screen.screen->_canvasGroup->BlocksRaycasts()) << "one trip to the shop";
    EXPECT_EQ(Prefs().GetInt("Frostova_Level"), kLevelIndex + 1);
    EXPECT_EQ(Prefs().GetInt("Frostova_Currency"), 1600);
    // The cash count on the common scene's Utility outlives the press, and then the scene itself.
    Step(1.5f);
    // At 1.8 s after the press the one-second wait before the cash count is over, so a punch
    // started by the count would show up here.
    EXPECT_EQ(Tweens().ActiveCount(), 0) << "the count started no new punch";
    fe::Destroy(screen.screen->gameObject());
    Step(2.0f);
    EXPECT_EQ(Tweens().ActiveCount(), 0);
    EXPECT_EQ(Prefs().GetInt("Frostova_Currency"), 1600);
}

TEST_F(UIGameEndFixture, AShareBeforeTheSaveSendsThisLevelsPhoto) {
    Build(3);
    // A file already stands at the photo's path, as after an earlier play of the level, so its
    // mere existence does not tell that this play's photo has been saved.
    fe::test::WriteAll(PhotoPath(), "the last play's photo");
    auto photo = Photo(77);
    EndPhotoMode(photo);
    ASSERT_TRUE(screen.screen->_canvasGroup->BlocksRaycasts());
    screen.shareButton->onClick.Raise(); // the first frame the screen takes input
    std::optional<std::vector<std::uint8_t>> sent;
    // The pixels are taken at the first poll that finds a request with a readable file, and a
    // later change to the file cannot alter them.
    ASSERT_TRUE(fe::test::StepUntil(*world, [&] {
        if (!sheet->requests.empty() && !sent) sent = PixelsOf(sheet->requests[0].file);
        return sent.has_value();
    }));
    EXPECT_EQ(*sent, photo->rgba);
    EXPECT_EQ(sheet->requests[0].file, PhotoPath());
    EXPECT_EQ(sheet->requests.size(), 1u);
    screen.shareButton->onClick.Raise(); // saved by now: at once
    EXPECT_EQ(sheet->requests.size(), 2u);
}

TEST_F(UIGameEndFixture, WithoutAPhotoThePlaceholderStaysAndNothingIsSavedOrSent) {
    Build(3);
    // Kept as a shared pointer, so the later comparison is on identity: the very same sprite must
    // still be shown.
    std::shared_ptr<fe::Sprite> placeholder = screen.photo->SourceSprite();
    ASSERT_TRUE(placeholder);
    EndPhotoMode(nullptr);
    screen.shareButton->onClick.Raise();
    EXPECT_TRUE(log.Contains("Share result: Failed, selected app: "));
    ASSERT_TRUE(StepToPayment());
    Step(2.5f);
    EXPECT_EQ(screen.photo->SourceSprite(), placeholder);
    EXPECT_FALSE(screen.movingPhoto->gameObject()->ActiveSelf()) << "nothing flies to the gallery";
    EXPECT_TRUE(sheet->requests.empty());
    EXPECT_EQ(Prefs().GetInt("pgLastPhotoId"), 0);
    EXPECT_FALSE(Prefs().HasKey("frostovaLikes_5"));
    EXPECT_FALSE(fs::exists(PhotoPath()));
    EXPECT_EQ(Prefs().GetInt("Frostova_Currency"), 1600) << "the order is paid all the same";
}

} // namespace
