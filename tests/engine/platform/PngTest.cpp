#include "PlatformTestSupport.h"

#include "engine/core/Log.h"
#include "engine/platform/Png.h"
#include "engine/platform/PngEncoder.h"

#include <thread>

using namespace fe;
using namespace fe::test;

namespace {

// Every pixel differs, so a flip, a swap of channels or lost alpha shows.
PixelImage Gradient(int width, int height) {
    PixelImage image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The casts wrap modulo 256, so large pictures work too: x = 40, y = 0 gives 280,
            // stored as 24.
            image.rgba.push_back(static_cast<std::uint8_t>(x * 7 + y));
            image.rgba.push_back(static_cast<std::uint8_t>(y * 13));
            image.rgba.push_back(static_cast<std::uint8_t>(255 - x));
            // Alpha forms a chequerboard of 40 and 255, starting with 40 at (0, 0), so an encoder
            // that drops or forces alpha cannot pass.
            image.rgba.push_back(static_cast<std::uint8_t>((x + y) % 2 ? 255 : 40));
        }
    return image;
}

std::span<const std::uint8_t> Bytes(const std::string& s) {
    // The span borrows the string's storage, so the string has to outlive every use of it.
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(Png, RoundTripKeepsEveryPixelAndTheRowOrder) {
    PixelImage original = Gradient(5, 3);
    std::string error;
    auto bytes = Png::Encode(original, error);
    ASSERT_TRUE(bytes) << error;
    // A PNG signature starts with a non-ASCII byte, so the letters sit at offsets 1 to 3.
    EXPECT_EQ(bytes->substr(1, 3), "PNG");
    auto decoded = Png::Decode(Bytes(*bytes), error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->width, 5);
    EXPECT_EQ(decoded->height, 3);
    EXPECT_EQ(decoded->rgba, original.rgba);
}

TEST(Png, MalformedInputIsRefusedWithAReason) {
    std::string error;
    PixelImage short_ = Gradient(4, 4);
    // A 4 by 4 picture needs 4 * 4 * 4 = 64 bytes, and the error has to name that number.
    short_.rgba.resize(10);
    EXPECT_FALSE(Png::Encode(short_, error));
    EXPECT_NE(error.find("expected 64"), std::string::npos) << error;
    EXPECT_FALSE(Png::Encode(PixelImage{}, error));

    auto good = *Png::Encode(Gradient(8, 8), error);
    for (std::string bad :
         {std::string(), std::string("not an image at all"), good.substr(0, good.size() / 2)}) {
        // Cleared on each round, so a message left by the previous input cannot satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(Png::Decode(Bytes(bad), error)) << bad.size();
        EXPECT_FALSE(error.empty());
    }
}

TEST(PngEncoder, SavesOnAWorkerAndAnswersOnTheMainThreadInALaterFrame) {
    TempFolder dir;
    World world;
    auto photo = std::make_shared<PixelImage>(Gradient(1080, 1080));
    auto path = dir.path / "frostova_1.png";
    std::thread::id answeredOn;
    int answers = 0;
    bool written = false;
    world.Service<PngEncoder>().SaveAsync(photo, path, [&](bool ok) {
        ++answers;
        written = ok;
        answeredOn = std::this_thread::get_id();
    });
    EXPECT_EQ(answers, 0) << "never inside the call";
    ASSERT_TRUE(StepUntil(world, [&] { return answers > 0; }));
    // StepUntil stops at the first answer, and the plain counters need no lock because the
    // callback runs on this same thread.
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(written);
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    std::string error;
    auto back = Png::Read(path, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->rgba, photo->rgba);
}

TEST(PngEncoder, AFailedWriteIsReportedAndLogged) {
    TempFolder dir;
    World world;
    LogCapture log;
    auto blocker = dir.path / "file";
    WriteAll(blocker, "x");
    std::optional<bool> written;
    world.Service<PngEncoder>().SaveAsync(std::make_shared<PixelImage>(Gradient(2, 2)), blocker / "photo.png",
                                          [&](bool ok) { written = ok; });
    ASSERT_TRUE(StepUntil(world, [&] { return written.has_value(); }));
    EXPECT_FALSE(*written);
    EXPECT_TRUE(log.Contains((blocker / "photo.png").string()));
    EXPECT_TRUE(log.Contains("Not a directory")) << "with the reason";
    EXPECT_EQ(log.Lines().size(), 1u) << "on one line";

    written.reset();
    world.Service<PngEncoder>().SaveAsync(
        std::make_shared<PixelImage>(Gradient(2, 2)), blocker / "next.png", [&](bool ok) { written = ok; },
        false);
    ASSERT_TRUE(StepUntil(world, [&] { return written.has_value(); }));
    EXPECT_FALSE(*written);
    EXPECT_EQ(log.Lines().size(), 1u) << "a caller that has said why keeps it quiet";
}

TEST(PngEncoder, ASaveStillQueuedAtShutdownIsWritten) {
    TempFolder dir;
    auto path = dir.path / "frostova_2.png";
    bool called = false;
    {
        World world;
        world.Service<PngEncoder>().SaveAsync(std::make_shared<PixelImage>(Gradient(600, 600)), path,
                                              [&](bool) { called = true; });
    }
    std::string error;
    // No frame was ever stepped, so the file can only be complete here if destroying the world
    // waits for the queued save.
    EXPECT_TRUE(Png::Read(path, error)) << error;
    EXPECT_FALSE(called) << "no callback after the world is gone";
}

TEST(PngEncoder, EncodesInRequestOrder) {
    World world;
    std::vector<int> widths;
    // The widths are neither ascending nor descending, so answers ordered by size would show.
    for (int w : {3, 1, 2})
        world.Service<PngEncoder>().EncodeAsync(
            std::make_shared<PixelImage>(Gradient(w, 1)), [&](std::optional<std::string> bytes) {
                std::string error;
                widths.push_back(bytes ? Png::Decode(Bytes(*bytes), error)->width : -1);
            });
    ASSERT_TRUE(StepUntil(world, [&] { return widths.size() == 3; }));
    EXPECT_EQ(widths, (std::vector<int>{3, 1, 2}));
}

} // namespace
