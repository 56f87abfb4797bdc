// Saving captures as image files: the file namer never hands out a name twice nor one already taken,
// the save answers with the path at once and writes the picture upright on the encoder's worker, and a
// save that cannot happen says which file it was.

#include "engine/platform/PlatformTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Png.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

using namespace fe;
using fe::test::TempFolder;

namespace {

TEST(CaptureFileNamer, CountsPastTakenNamesAndNeverRepeatsOne) {
    TempFolder dir;
    fe::test::WriteAll(dir.path / "capture_1.png", "x");
    fe::test::WriteAll(dir.path / "capture_3.png", "x");
    CaptureFileNamer namer(dir.path, "capture");
    EXPECT_EQ(namer.NextPath("png"), dir.path / "capture_2.png");
    EXPECT_EQ(namer.NextPath("png"), dir.path / "capture_4.png") << "not yet written, still not given twice";
    EXPECT_EQ(namer.NextPath("png"), dir.path / "capture_5.png");
}

TEST(ScreenCaptureSave, ThePathComesAtOnceAndThePictureIsWrittenUpright) {
    TempFolder dir;
    World world(WorldSettings{.dataDir = dir.path, .seed = 1});
    auto* capture = world.CreateObject("Capture")->AddComponent<ScreenCapture>();
    // Bottom row red, top row blue, as a capture holds them.
    auto texture =
        Texture::FromPixels(2, 2, {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255});
    CaptureFileNamer namer = capture->CreateFileNamer();
    std::filesystem::path first = capture->SaveTextureAsImage(*texture, namer);
    std::filesystem::path second = capture->SaveTextureAsImage(*texture, namer);
    EXPECT_EQ(first, dir.path / "capture_1.png");
    EXPECT_EQ(second, dir.path / "capture_2.png");
    ASSERT_TRUE(fe::test::StepUntil(world, [&] {
        std::string error;
        return Png::Read(second, error).has_value();
    }));
    std::string error;
    auto image = Png::Read(first, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->rgba,
              (std::vector<std::uint8_t>{0, 0, 255, 255, 0, 0, 255, 255, 255, 0, 0, 255, 255, 0, 0, 255}))
        << "top row first in the file";
}

TEST(ScreenCaptureSave, ASaveThatCannotHappenIsLoggedWithItsPath) {
    TempFolder dir;
    World world(WorldSettings{.dataDir = dir.path, .seed = 1});
    LogCapture log;
    auto* capture = world.CreateObject("Capture")->AddComponent<ScreenCapture>();
    fe::test::WriteAll(dir.path / "blocker", "x");
    capture->folder = dir.path / "blocker"; // a file, not a folder
    CaptureFileNamer namer = capture->CreateFileNamer();
    auto texture = Texture::FromPixels(1, 1, {1, 2, 3, 255});
    std::filesystem::path unwritable = capture->SaveTextureAsImage(*texture, namer);
    ASSERT_TRUE(fe::test::StepUntil(world, [&] { return log.Contains(unwritable.string()); }));

    Texture gpuOnly(4, 4);
    std::filesystem::path empty = capture->SaveTextureAsImage(gpuOnly, namer);
    EXPECT_TRUE(log.Contains(empty.string()));
    EXPECT_FALSE(std::filesystem::exists(empty));
}

} // namespace
