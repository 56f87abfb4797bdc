/*
 * Loads picture files into an Image through its FileImage and the world's ImageLoader, and checks
 * which sprite the image ends up with. Answers arrive while the world steps, so the tests start a
 * load, call StepUntil with a condition and only then look at the sprite. They cover a good file,
 * missing and broken files, two competing requests, and an image destroyed during its load.
 */
#include "engine/platform/PlatformTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/ImageLoader.h"
#include "engine/platform/Png.h"
#include "engine/render/Sprite.h"
#include "engine/ui/FileImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace fe;
using namespace fe::test;
namespace fs = std::filesystem;

namespace {

// Fills three rows with one colour. Width and red value tell the test files apart: Picture(5, 200)
// has 15 pixels, or 60 bytes.
PixelImage Picture(int width, std::uint8_t red) {
    PixelImage image;
    image.width = width;
    image.height = 3;
    for (int i = 0; i < width * 3; ++i)
        image.rgba.insert(image.rgba.end(), {red, 40, 90, 255});
    return image;
}

// Member order matters. The loader and the image are initialised from the world, and the folder
// and log capture are declared before it so that they are destroyed after it.
struct FileImageFixture : ::testing::Test {
    TempFolder dir;
    LogCapture log;
    World world;
    ImageLoader& loader = world.Service<ImageLoader>();
    Image* image = world.CreateObject<RectTransform>("Photo")->AddComponent<Image>();
    // Marks the state before a load, so a test can tell whether the sprite was replaced.
    std::shared_ptr<Sprite> before = std::make_shared<Sprite>();

    FileImageFixture() { image->SetSprite(before); }

    fs::path Write(const std::string& name, int width, std::uint8_t red) {
        fs::path path = dir.path / name;
        std::string error;
        EXPECT_TRUE(Png::Write(path, Picture(width, red), error)) << error;
        return path;
    }
    FileImage& Filler() { return FileImage::Of(*image); }
    // Says only that loading has ended. A failed file lands too, so the tests check the sprite
    // separately.
    bool Landed() { return !Filler().Loading(); }
};

TEST_F(FileImageFixture, APictureFileBecomesTheSpriteAFewFramesLater) {
    fs::path path = Write("cake.png", 5, 200);
    Filler().Load(path);
    EXPECT_EQ(image->SourceSprite(), before) << "the loader answers later, never at once";
    ASSERT_TRUE(StepUntil(world, [&] { return Landed(); }));
    const auto& sprite = image->SourceSprite();
    ASSERT_TRUE(sprite && sprite->image);
    EXPECT_EQ(sprite->image->rgba, Picture(5, 200).rgba);
    EXPECT_EQ(sprite->size, glm::vec2(5.0f, 3.0f));
    EXPECT_FALSE(Filler().ShowsPlaceholder());
    EXPECT_EQ(&FileImage::Of(*image), &Filler()) << "one filler per image";
}

TEST_F(FileImageFixture, AMissingOrBrokenFileShowsThePlaceholder) {
    WriteAll(dir.path / "broken.png", "not a picture");
    for (const char* name : {"missing.png", "broken.png"}) {
        SCOPED_TRACE(name);
        // Puts the marker back, so the second name cannot pass on the placeholder left by the
        // first.
        image->SetSprite(before);
        Filler().Load(dir.path / name);
        ASSERT_TRUE(StepUntil(world, [&] { return Landed(); }));
        ASSERT_TRUE(image->SourceSprite() && image->SourceSprite() != before);
        EXPECT_EQ(image->SourceSprite()->image, loader.Placeholder());
        EXPECT_TRUE(Filler().ShowsPlaceholder());
    }
}

TEST_F(FileImageFixture, TheNewestRequestWinsOverOneStillOnItsWay) {
    fs::path first = Write("first.png", 4, 10), second = Write("second.png", 6, 20);
    // The second file is cached, so its answer comes back before the first one's decode.
    bool cached = false;
    loader.Load(second, [&](auto) { cached = true; });
    ASSERT_TRUE(StepUntil(world, [&] { return cached; }));
    Filler().Load(first);
    Filler().Load(second);
    ASSERT_TRUE(StepUntil(world, [&] { return Landed(); }));
    bool firstAnswered = false;
    // The filler can land on the second picture while the first is still decoding. Waiting for the
    // first as well gives its late answer the chance to overwrite the sprite, which the checks
    // below rule out.
    loader.Load(first, [&](auto) { firstAnswered = true; }); // joins the first decode
    ASSERT_TRUE(StepUntil(world, [&] { return firstAnswered; }));
    EXPECT_EQ(image->SourceSprite()->image->rgba, Picture(6, 20).rgba);
    EXPECT_EQ(Filler().Path(), second);
}

TEST_F(FileImageFixture, AWidgetDestroyedBeforeThePictureLandsIsLeftAlone) {
    fs::path path = Write("cake.png", 5, 200);
    Filler().Load(path);
    world.Destroy(image->gameObject());
    world.Step(0.02f);
    // Landed() would go through the destroyed image, so this test waits on a flag of its own.
    bool answered = false;
    // A later load of the same file queues behind the first: once it answers, the first has too.
    loader.Load(path, [&](auto) { answered = true; });
    EXPECT_TRUE(StepUntil(world, [&] { return answered; }));
}

} // namespace
