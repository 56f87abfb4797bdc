#include "engine/platform/PlatformTestSupport.h"

#include "game/content/core/SaveProblemNoticePart.h"
#include "game/content/gallery/PhotoGalleryManagerPart.h"
#include "game/gallery/PhotoGalleryManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/ImageLoader.h"
#include "engine/platform/Png.h"
#include "engine/platform/PngEncoder.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/RecordingShareSheet.h"
#include "engine/platform/ShareSheet.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureImage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace frostova;
namespace fs = std::filesystem;

namespace {

// A small photo whose pixels tell it apart from another with a different shade.
std::shared_ptr<fe::PixelImage> Photo(std::uint8_t shade, int side = 8) {
    // Green holds the pixel's index, 0 to 63 at the default side of 8, so rows written in the
    // wrong order fail a comparison as surely as a wrong shade. The index wraps above a side of
    // 16.
    auto image = std::make_shared<fe::PixelImage>();
    image->width = image->height = side;
    for (int i = 0; i < side * side; ++i)
        image->rgba.insert(image->rgba.end(), {shade, static_cast<std::uint8_t>(i), 200, 255});
    return image;
}

// A file that is missing or unreadable gives nullopt, which equals no pixel list, so a comparison
// fails instead of crashing.
std::optional<std::vector<std::uint8_t>> PixelsOf(const std::string& path) {
    std::string error;
    auto image = fe::Png::Read(path, error);
    if (!image) return std::nullopt;
    return image->rgba;
}

struct PhotoGalleryManagerFixture : ::testing::Test {
    // The order of these members matters: the world reads the folder's path, and the prefs, sheet
    // and gallery come out of the world. Destruction runs backwards, so the folder outlives the
    // world that writes into it.
    fe::test::TempFolder folder;
    fe::LogCapture log;
    fe::World world{fe::WorldSettings{.dataDir = folder.path, .seed = 1}};
    fe::Prefs& prefs = world.Service<fe::Prefs>();
    // The service owns the sheet; this reference only reads what was requested and plays the
    // user's answer.
    fe::RecordingShareSheet& sheet =
        world.Service<fe::ShareSheet>().Install(std::make_unique<fe::RecordingShareSheet>());
    PhotoGalleryManager* gallery = PhotoGalleryManagerPart::Build(world).manager;

    std::string PathOf(int id) const {
        return (folder.path / ("frostova_" + std::to_string(id) + ".png")).string();
    }
    int LastId() const { return prefs.GetInt("pgLastPhotoId", 0); }
    // An absent key gives nullopt rather than 0, because undoing a first save must remove the
    // entry, not leave a zero behind.
    std::optional<int> Likes(int id) const {
        std::string key = "frostovaLikes_" + std::to_string(id);
        return prefs.HasKey(key) ? std::optional<int>(prefs.GetInt(key)) : std::nullopt;
    }
    void Save(int id, std::shared_ptr<const fe::PixelImage> image, int likes,
              std::function<void()> done = {}) {
        gallery->SavePhoto(id, fe::Sprite::FromImage(std::move(image)), likes, std::move(done));
    }
    bool Logged(const std::string& text) const { return log.Contains(text); }
    // Needed where the end of the line counts: "selected app: " with nothing after it would also
    // be found inside a line that names an app.
    bool LoggedExactly(const std::string& text) const {
        for (const fe::LogLine& line : log.Lines())
            if (line.text == text) return true;
        return false;
    }
    // A directory where the photo's file would go: writing it must fail.
    void BlockPhoto(int id) { fs::create_directories(fs::path(PathOf(id)) / "taken"); }
};

TEST_F(PhotoGalleryManagerFixture, ListsEveryIdUpToTheHighestSaved) {
    EXPECT_TRUE(gallery->PhotoDatas().empty());
    // A capture hands over a texture, its rows from the bottom; the file holds the whole texture.
    std::vector<std::uint8_t> rgba = Photo(30, 4)->rgba;
    auto texture = fe::Texture::FromPixels(4, 4, rgba);
    int done = 0;
    // The higher id is saved first, so saving photo 1 afterwards must not lower the last id from
    // 3.
    gallery->SavePhoto(3, fe::Sprite::FromTexture(texture, {4.0f, 4.0f}), 300, [&] { ++done; });
    std::shared_ptr<fe::PixelImage> one = Photo(10);
    Save(1, one, 100, [&] { ++done; });
    auto expectedOne = one->rgba;
    one->rgba.assign(one->rgba.size(), 0); // the store works from its own copy
    // Read before any step: the id is recorded by the call itself, not by the finished write.
    EXPECT_EQ(LastId(), 3);
    ASSERT_TRUE(fe::test::StepUntil(world, [&] { return done == 2; }));

    std::vector<PhotoData> photos = gallery->PhotoDatas();
    ASSERT_EQ(photos.size(), 3u);
    // Index i stands for id i + 1. Photo 2 was never saved, so it is listed with 0 likes and a
    // path that has no file.
    const int likes[] = {100, 0, 300};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(photos[i].PhotoId, i + 1);
        EXPECT_EQ(photos[i].Likes, likes[i]);
        EXPECT_EQ(photos[i].PhotoPath, PathOf(i + 1));
    }
    EXPECT_EQ(PixelsOf(PathOf(1)), expectedOne);
    EXPECT_FALSE(fs::exists(PathOf(2))) << "listed all the same";
    // Compared with the texture read back as an image, not with the raw bytes, since the texture's
    // rows start at the bottom.
    EXPECT_EQ(PixelsOf(PathOf(3)), fe::TextureImage::Read(*texture)->rgba);
}

TEST_F(PhotoGalleryManagerFixture, AStoredHighestIdOutsideItsRangeIsBroughtIn) {
    const struct {
        int stored, listed;
    } cases[] = {{2147483647, PhotoGalleryManager::kMaxPhotoId},
                 {3000000, PhotoGalleryManager::kMaxPhotoId},
                 {-4, 0},
                 {3, 3}};
    for (auto c : cases) {
        prefs.SetInt("pgLastPhotoId", c.stored);
        std::vector<PhotoData> photos = gallery->PhotoDatas();
        ASSERT_EQ(photos.size(), static_cast<std::size_t>(c.listed)) << c.stored;
        if (!photos.empty()) {
            EXPECT_EQ(photos.back().PhotoId, c.listed);
        }
        EXPECT_EQ(LastId(), c.listed) << "written back";
        EXPECT_EQ(Logged("\"pgLastPhotoId\" holds"), c.listed != c.stored) << c.stored;
        log.Clear();
    }
    Save(7, Photo(1), 12);
    EXPECT_EQ(LastId(), 7) << "and saving goes on from there";
}

// Both saves are asked for before a single step. They must still run in order, with the first
// callback finding a file and the second finding its own pixels in it.
TEST_F(PhotoGalleryManagerFixture, SameIdTwiceReplacesThePhotoAndEachSaveHearsItsOwnEnd) {
    std::vector<std::string> heard;
    auto first = Photo(10), second = Photo(20);
    Save(1, first, 5,
         [&] { heard.push_back(fs::exists(PathOf(1)) ? "first, file in place" : "first, no file"); });
    Save(1, second, 7, [&] {
        heard.push_back(PixelsOf(PathOf(1)) == second->rgba ? "second, its file" : "second, other file");
    });
    ASSERT_TRUE(fe::test::StepUntil(world, [&] { return heard.size() == 2; }));
    // Another 0.4 s, in which a callback called twice would add a third entry.
    for (int i = 0; i < 20; ++i)
        world.Step(0.02f);
    EXPECT_EQ(heard, (std::vector<std::string>{"first, file in place", "second, its file"}));
    EXPECT_EQ(Likes(1), 7);
    EXPECT_EQ(LastId(), 1);
}

TEST_F(PhotoGalleryManagerFixture, DeleteRemovesPhotosLikesAndCachedCopies) {
    int done = 0;
    Save(1, Photo(10), 10, [&] { ++done; });
    Save(3, Photo(30), 30, [&] { ++done; });
    ASSERT_TRUE(fe::test::StepUntil(world, [&] { return done == 2; }));
    auto& loader = world.Service<fe::ImageLoader>();
    bool loaded = false;
    loader.Load(PathOf(1), [&](auto) { loaded = true; });
    ASSERT_TRUE(fe::test::StepUntil(world, [&] { return loaded; }));
    // Without this the last check of the test would pass even if nothing had ever been cached.
    ASSERT_TRUE(loader.IsCached(PathOf(1)));

    gallery->DeletePhotoData();
    // No step runs between the deletion and these checks, so it has to be complete on return.
    EXPECT_EQ(LastId(), 0);
    EXPECT_TRUE(gallery->PhotoDatas().empty());
    for (int id : {1, 2, 3}) {
        EXPECT_EQ(Likes(id), std::nullopt) << id;
        EXPECT_FALSE(fs::exists(PathOf(id))) << id;
    }
    // The cache goes by path and ids are used again, so a copy left here could be shown for the
    // next photo 1.
    EXPECT_FALSE(loader.IsCached(PathOf(1)));
}

TEST_F(PhotoGalleryManagerFixture, AFailedWriteLeavesTheGalleryAsItWas) {
    struct Case {
        const char* name;
        std::optional<int> likesBefore;
        int lastIdBefore;
    };
    // Saving id 2 over a last id of 3 leaves that id alone; over a last id of 1 it raises it to 2,
    // and the failure has to bring it back to 1.
    const Case cases[] = {{"replacing a photo", 40, 3}, {"a new highest id", std::nullopt, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.likesBefore)
            prefs.SetInt("frostovaLikes_2", *c.likesBefore);
        else
            prefs.DeleteKey("frostovaLikes_2");
        prefs.SetInt("pgLastPhotoId", c.lastIdBefore);
        BlockPhoto(2);
        // Both cases wait for the same path in the log, so the line from the first would end the
        // second wait at once.
        log.Clear();
        bool heard = false;
        Save(2, Photo(20), 99, [&] { heard = true; });
        EXPECT_EQ(Likes(2), 99) << "stored at once, as the screen expects";
        ASSERT_TRUE(fe::test::StepUntil(world, [&] { return Logged(PathOf(2)); })) << "the path is logged";
        world.Step(0.02f);
        EXPECT_FALSE(heard);
        EXPECT_EQ(Likes(2), c.likesBefore);
        EXPECT_EQ(LastId(), c.lastIdBefore);
        EXPECT_TRUE(fs::is_directory(PathOf(2))) << "what was there stays";
    }
}

// The second save of photo 2 starts from the 50 likes of the first, which is never written either,
// so undoing both has to reach the original 40. The last id must not fall back to 1, since photo 3
// has raised it to 3.
TEST_F(PhotoGalleryManagerFixture, AFailedWriteKeepsWhatLaterSavesChanged) {
    prefs.SetInt("frostovaLikes_2", 40);
    prefs.SetInt("pgLastPhotoId", 1);
    BlockPhoto(2);
    int done = 0;
    Save(2, Photo(20), 50, [&] { ++done; });
    Save(2, Photo(21), 60, [&] { ++done; });
    Save(3, Photo(30), 70, [&] { ++done; });
    // Only photo 3 can call back. The checks below rely on both writes of photo 2 having failed by
    // then.
    ASSERT_TRUE(fe::test::StepUntil(world, [&] { return done == 1; }));
    EXPECT_EQ(Likes(2), 40) << "neither save of photo 2 was written";
    EXPECT_EQ(Likes(3), 70);
    EXPECT_EQ(LastId(), 3) << "raised by the save that worked";
}

TEST_F(PhotoGalleryManagerFixture, AShareWhileSavingSendsTheNewPhoto) {
    int done = 0;
    Save(1, Photo(10), 10, [&] { ++done; });
    // An older file must exist first, or a share that did not wait would have nothing wrong to
    // send.
    ASSERT_TRUE(fe::test::StepUntil(world, [&] { return done == 1; }));
    auto fresh = Photo(20);
    Save(1, fresh, 20);
    gallery->SharePhoto(1); // the results screen's share button, before the save has started
    EXPECT_TRUE(Logged("SharePhoto photoId :  1"));
    EXPECT_TRUE(sheet.requests.empty()) << "waits for the file";
    std::optional<std::vector<std::uint8_t>> sent;
    ASSERT_TRUE(fe::test::StepUntil(world, [&] {
        // The file is read in the frame the request turns up, so this is what it held when it was
        // shared.
        if (!sheet.requests.empty() && !sent) sent = PixelsOf(sheet.requests[0].file.string());
        return sent.has_value();
    }));
    EXPECT_EQ(*sent, fresh->rgba);
    const fe::ShareRequest& request = sheet.requests[0];
    EXPECT_EQ(request.file, fs::path(PathOf(1)));
    EXPECT_EQ(request.subject, "#Frostova");
    EXPECT_EQ(request.text, "#Frostova Make amazing designs with cakes, toppings, creams and princesses !");
    EXPECT_EQ(request.link, PhotoGalleryManagerPart::shareLink);
    sheet.Respond(fe::ShareResult::Shared, "Pictures folder");
    EXPECT_TRUE(LoggedExactly("Share result: Shared, selected app: Pictures folder"));

    gallery->SharePhoto(1);
    EXPECT_EQ(sheet.requests.size(), 2u) << "nothing pending: at once";
}

TEST_F(PhotoGalleryManagerFixture, AShareNothingCouldOpenSaysWhereThePhotoIsKept) {
    fe::RectTransform* canvas = fe::ui::Canvas(world, "Canvas");
    SaveProblemNoticePart::Build(world, *canvas);
    int done = 0;
    Save(1, Photo(10), 10, [&] { ++done; });
    ASSERT_TRUE(fe::test::StepUntil(world, [&] { return done == 1; }));
    gallery->SharePhoto(1);
    ASSERT_EQ(sheet.requests.size(), 1u);
    sheet.Respond(fe::ShareResult::Failed, "/home/mia/Pictures/Frostova/frostova_1.png");
    EXPECT_TRUE(LoggedExactly("Share result: Failed, selected app: "));
    auto* message = canvas->Find("SaveProblemNotice")->Find("Message");
    EXPECT_NE(message->gameObject()->GetComponent<fe::Text>()->Content().find(
                  "saved as /home/mia/Pictures/Frostova/frostova_1.png"),
              std::string::npos);
    world.Step(1.0f);
    EXPECT_GT(canvas->Find("SaveProblemNotice")->gameObject()->GetComponent<fe::CanvasGroup>()->Alpha(), 0.5f)
        << "shown";
}

// The share waits for a write that fails, so it ends as Failed with no app named and never reaches
// the sheet.
TEST_F(PhotoGalleryManagerFixture, AShareOfAPhotoThatCouldNotBeWrittenSendsNothing) {
    BlockPhoto(2);
    Save(2, Photo(20), 20);
    gallery->SharePhoto(2);
    ASSERT_TRUE(
        fe::test::StepUntil(world, [&] { return LoggedExactly("Share result: Failed, selected app: "); }));
    EXPECT_TRUE(sheet.requests.empty());
}

TEST(PhotoGalleryManager, AStartForgetsTheNewestPhotoAKillKeptFromItsFile) {
    struct Case {
        const char* what;
        std::vector<int> files;
        int lastAfter;
    };
    // Photo 3's keys were stored; its file came only in the first case. A gap below stays listed.
    const Case cases[] = {{"written", {1, 3}, 3}, {"never written", {1}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fe::test::TempFolder folder;
        for (int id : c.files)
            fe::test::WriteAll(folder.path / ("frostova_" + std::to_string(id) + ".png"), "png");
        fe::test::WriteAll(folder.path / "prefs.json",
                           R"({"pgLastPhotoId": 3, "frostovaLikes_1": 10, "frostovaLikes_3": 30})");
        fe::World world{fe::WorldSettings{.dataDir = folder.path, .seed = 1}};
        PhotoGalleryManagerPart::Build(world);
        fe::Prefs& prefs = world.Service<fe::Prefs>();
        EXPECT_EQ(prefs.GetInt("pgLastPhotoId"), c.lastAfter);
        EXPECT_EQ(prefs.HasKey("frostovaLikes_3"), c.lastAfter == 3);
        EXPECT_TRUE(prefs.HasKey("frostovaLikes_1"));
    }
}

TEST(PhotoGalleryManager, AFolderThatCannotBeWrittenIsSaidOnceNotForEveryPhoto) {
    fe::LogCapture log;
    fe::World world(fe::WorldSettings{.dataDir = "/proc", .seed = 1}); // not even root may write there
    PhotoGalleryManager* gallery = PhotoGalleryManagerPart::Build(world).manager;
    for (int id : {1, 2})
        gallery->SavePhoto(id, fe::Sprite::FromImage(Photo(10)), 10, {});
    world.Step(0.02f);
    world.Service<fe::PngEncoder>().WaitIdle();
    for (int i = 0; i < 5; ++i)
        world.Step(0.02f);
    EXPECT_EQ(log.Count("cannot be written"), 1) << "the store said it";
    EXPECT_FALSE(log.Contains("frostova_1.png"));
    EXPECT_FALSE(log.Contains("frostova_2.png"));
    EXPECT_EQ(world.Service<fe::Prefs>().GetInt("pgLastPhotoId"), 0) << "neither photo is listed";
}

TEST(PhotoGalleryManager, WithoutADataFolderNothingIsSavedOrShared) {
    fe::LogCapture log;
    // Built without settings, unlike the fixture's world, so there is no data folder.
    fe::World world;
    auto& sheet = world.Service<fe::ShareSheet>().Install(std::make_unique<fe::RecordingShareSheet>());
    PhotoGalleryManager* gallery = PhotoGalleryManagerPart::Build(world).manager;
    bool heard = false;
    gallery->SavePhoto(1, fe::Sprite::FromImage(Photo(10)), 10, [&] { heard = true; });
    gallery->SharePhoto(1);
    for (int i = 0; i < 10; ++i)
        world.Step(0.02f);
    EXPECT_EQ(gallery->GetPhotoUrl(1), "");
    EXPECT_FALSE(heard);
    EXPECT_TRUE(sheet.requests.empty());
    auto& prefs = world.Service<fe::Prefs>();
    EXPECT_FALSE(prefs.HasKey("frostovaLikes_1"));
    EXPECT_EQ(prefs.GetInt("pgLastPhotoId"), 0);
    EXPECT_TRUE(log.Contains("photo 1 is not saved: there is no data folder"));
    EXPECT_TRUE(log.Contains("photo 1 is not shared: there is no data folder"));
    // No file name may have been put together without a folder to put it in.
    EXPECT_FALSE(log.Contains("/frostova_1.png"));
}

} // namespace
