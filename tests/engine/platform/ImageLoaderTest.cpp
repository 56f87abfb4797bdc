/*
 * Loads small generated PNG files through the image loader and checks the pixels, caching,
 * replacement, failure and eviction. Answers are delivered while the world is stepped, so tests
 * step until the callback has run and then examine the result. Pointer equality tells a shared or
 * cached image from a fresh decode.
 */
#include "PlatformTestSupport.h"

#include "engine/core/Log.h"
#include "engine/platform/ImageLoader.h"
#include "engine/platform/Png.h"

#include <thread>

using namespace fe;
using namespace fe::test;
namespace fs = std::filesystem;

namespace {

// Returns void because ASSERT_TRUE can only be used in such a function. The height is fixed at 2,
// so a file of width 3 holds 6 pixels of four bytes each.
void WritePng(const fs::path& path, int width, std::uint8_t red) {
    PixelImage image;
    image.width = width;
    image.height = 2;
    for (int i = 0; i < width * 2; ++i)
        image.rgba.insert(image.rgba.end(), {red, 10, 20, 255});
    std::string error;
    ASSERT_TRUE(Png::Write(path, image, error)) << error;
}

// Each test gets its own folder and world, so no cached image or file carries over.
struct LoaderFixture : ::testing::Test {
    TempFolder dir;
    World world;
    ImageLoader& loader = world.Service<ImageLoader>();

    // Turns the asynchronous load into a blocking one by stepping the world until the callback has
    // answered. It also checks that the callback runs on the test's thread and never before Load
    // returns.
    std::shared_ptr<const PixelImage> LoadNow(const fs::path& path) {
        std::shared_ptr<const PixelImage> result;
        bool answered = false;
        loader.Load(path, [&](std::shared_ptr<const PixelImage> image) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            result = std::move(image);
            answered = true;
        });
        EXPECT_FALSE(answered) << "never inside Load";
        EXPECT_TRUE(StepUntil(world, [&] { return answered; }));
        return result;
    }
    std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(LoaderFixture, LoadsDecodedPixelsAndServesThemFromTheCache) {
    auto path = dir.path / "frostova_1.png";
    WritePng(path, 3, 200);
    auto first = LoadNow(path);
    ASSERT_TRUE(first);
    EXPECT_FALSE(loader.IsPlaceholder(first));
    EXPECT_EQ(first->width, 3);
    EXPECT_EQ(first->rgba[0], 200);
    EXPECT_TRUE(loader.IsCached(path));
    // Compares the shared pointers, so an equal image decoded again would fail.
    EXPECT_EQ(LoadNow(path), first) << "the cached copy, not a new decode";
}

TEST_F(LoaderFixture, AReplacedFileIsReadAgainAndADroppedOneIsForgotten) {
    auto path = dir.path / "frostova_1.png";
    WritePng(path, 3, 200);
    auto first = LoadNow(path);
    WritePng(path, 5, 90);
    auto second = LoadNow(path);
    EXPECT_EQ(second->width, 5) << "a photo saved again under its id must not show the old picture";
    EXPECT_EQ(second->rgba[0], 90);

    loader.Drop(path);
    EXPECT_FALSE(loader.IsCached(path));
    // Zero bytes also shows that the replaced first picture left nothing behind in the accounting.
    EXPECT_EQ(loader.CachedBytes(), 0u);
}

TEST_F(LoaderFixture, MissingOrBrokenFilesGiveThePlaceholderAndLogOncePerPath) {
    WriteAll(dir.path / "broken.png", "\x89PNG but nothing else");
    for (const char* name : {"missing.png", "broken.png"}) {
        LogCapture log;
        auto path = dir.path / name;
        EXPECT_TRUE(loader.IsPlaceholder(LoadNow(path)));
        // The second failure gives the placeholder again but adds no log line, so the count for
        // the path stays at 1.
        EXPECT_TRUE(loader.IsPlaceholder(LoadNow(path)));
        EXPECT_EQ(log.Count(path.string()), 1) << name;
        EXPECT_FALSE(loader.IsCached(path)) << "a failure is not cached: the file may appear later";
    }
    auto later = dir.path / "missing.png";
    WritePng(later, 4, 1);
    EXPECT_EQ(LoadNow(later)->width, 4);
}

TEST_F(LoaderFixture, DroppingDuringADecodeDeliversButDoesNotCache) {
    auto path = dir.path / "frostova_3.png";
    WritePng(path, 300, 7);
    std::vector<std::shared_ptr<const PixelImage>> answers;
    for (int i = 0; i < 2; ++i)
        loader.Load(path, [&](std::shared_ptr<const PixelImage> image) { answers.push_back(image); });
    // Drop comes after both requests but before any step, so neither answer has been delivered
    // yet. The waiters still get the picture, but it must not enter the cache afterwards.
    loader.Drop(path);
    ASSERT_TRUE(StepUntil(world, [&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[0], answers[1]) << "both waiters share one decode";
    EXPECT_EQ(answers[0]->width, 300);
    EXPECT_FALSE(loader.IsCached(path));
}

TEST_F(LoaderFixture, TheCacheKeepsToItsBudget) {
    for (int i = 0; i < 3; ++i)
        WritePng(dir.path / (std::to_string(i) + ".png"), 100, 1);
    // Each picture is 100 by 2 pixels at four bytes, or 800 bytes. The budget of 1600 holds two,
    // so loading the third pushes out the first.
    loader.SetCacheBudget(2 * 100 * 2 * 4);
    for (int i = 0; i < 3; ++i)
        LoadNow(dir.path / (std::to_string(i) + ".png"));
    EXPECT_FALSE(loader.IsCached(dir.path / "0.png")) << "least recently used goes first";
    EXPECT_TRUE(loader.IsCached(dir.path / "2.png"));
    EXPECT_LE(loader.CachedBytes(), 2u * 100 * 2 * 4);
}

} // namespace
