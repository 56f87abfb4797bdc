#include "UiFixture.h"

#include "engine/render/SvgDocument.h"
#include "engine/ui/CanvasPlacement.h"
#include "engine/ui/SpriteLibrary.h"

#include <glm/gtc/matrix_transform.hpp>

#include <filesystem>
#include <fstream>

using namespace fe;
using uitest::UiFixture;

namespace {

// Row 0 is the top. The index is widened before multiplying so that it is not computed in int.
std::uint8_t AlphaAt(const PixelImage& img, int x, int y) {
    return img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4 + 3];
}

class Sprites : public UiFixture {};

TEST_F(Sprites, EveryIconRasterisesToTheRequestedSize) {
    const char* icons[] = {"star",      "heart",    "camera", "gallery", "settings", "sound",
                           "sound_off", "haptic",   "hand",   "arrow",   "coin",     "back",
                           "share",     "download", "close",  "panel",   "button"};
    auto& library = world.Service<SpriteLibrary>();
    for (const char* name : icons) {
        auto sprite = library.Get(name);
        ASSERT_TRUE(sprite->svg) << name;
        auto img = sprite->svg->Raster(96, 64);
        ASSERT_EQ(img->width, 96) << name;
        ASSERT_EQ(img->height, 64) << name;
        ASSERT_EQ(img->rgba.size(), 96u * 64u * 4u);
        // Counts clearly visible pixels. More than 614 of the 6144 must be covered, which catches
        // an icon that parses but comes out nearly blank.
        int opaque = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 96; ++x)
                opaque += AlphaAt(*img, x, y) > 128;
        EXPECT_GT(opaque, 96 * 64 / 10) << name << " draws almost nothing";
        // Compares pointers: the second Get must return the same sprite object.
        EXPECT_EQ(library.Get(name), sprite); // loaded once
    }
    // A star is solid in the middle and clear in its corners.
    auto star = library.Get("star")->svg->Raster(64, 64);
    EXPECT_GT(AlphaAt(*star, 32, 32), 200);
    EXPECT_EQ(AlphaAt(*star, 1, 62), 0);
}

TEST(SvgRaster, GivesStraightRgbaRowsFromTheTop) {
    auto doc = SvgDocument::FromText("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20'>"
                                     "<rect width='10' height='10' fill='#FF0000' fill-opacity='0.5'/>"
                                     "<rect y='10' width='10' height='10' fill='#3366CC'/></svg>");
    EXPECT_EQ(doc->IntrinsicSize(), glm::vec2(10, 20));
    auto img = doc->Raster(20, 40); // stretched to the asked size
    auto px = [&](int x, int y) { return &img->rgba[(static_cast<std::size_t>(y) * img->width + x) * 4]; };
    // The raster doubles the 10 x 20 document, so pixel (10, 5) is document point (5, 2.5) in the
    // red half, and row 35 below falls at 17.5 in the blue half.
    const std::uint8_t* top = px(10, 5);
    // Premultiplied by the half opacity, red would read about 128 here instead of 255.
    EXPECT_NEAR(top[0], 255, 2); // not darkened by premultiplication
    EXPECT_EQ(top[1], 0);
    EXPECT_NEAR(top[3], 128, 2);
    const std::uint8_t* bottom = px(10, 35);
    EXPECT_EQ(bottom[0], 0x33);
    EXPECT_EQ(bottom[1], 0x66);
    EXPECT_EQ(bottom[2], 0xCC);
    EXPECT_EQ(bottom[3], 255);
    EXPECT_EQ(doc->Raster(20, 40), img); // cached
}

TEST_F(Sprites, RoundedPanelsAreSlicedAndRasterisedAtDrawnSize) {
    auto panel = world.Service<SpriteLibrary>().Get("panel");
    EXPECT_GT(panel->border.x, 0.0f);
    Image* image = Box("panel", nullptr, {0, 0}, {800, 300});
    image->SetSprite(panel);
    image->SetType(Image::Type::Sliced);
    auto list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    // Nine slices, each drawn as two triangles of three indices.
    EXPECT_EQ(list.commands[0].indexCount, 9u * 6u);
    ASSERT_TRUE(list.commands[0].image);
    EXPECT_GE(list.commands[0].image->width, static_cast<int>(panel->size.x));

    // A simple image of vector art follows its on-screen pixel size.
    Image* icon = Box("icon", nullptr, {0, 400}, {160, 160});
    icon->SetSprite(world.Service<SpriteLibrary>().Get("star"));
    // Half the screen size halves the canvas scale, so the 160 unit icon covers 80 pixels.
    screen = {540, 960};
    auto half = Draw();
    // The icon was created after the panel, so its command is the last one.
    EXPECT_EQ(half.commands.back().image->width, 96); // 80 px rounded up to the raster step
}

TEST_F(Sprites, BrokenSvgFilesNameTheFile) {
    auto dir = std::filesystem::temp_directory_path() / "frostova_ui_sprites";
    std::filesystem::create_directories(dir);
    { std::ofstream(dir / "broken.svg") << "<svg xmlns='http://www.w3.org/2000/svg'><rect"; }
    auto& library = world.Service<SpriteLibrary>();
    // Points the library at a folder holding just the cut-off file, so "missing" below has nothing
    // to load.
    library.SetDirectory(dir);
    try {
        library.Get("broken");
        // Reached only if Get did not throw. FAIL returns from the test and does not throw, so the
        // handler below cannot mistake it for the expected error.
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("broken.svg"), std::string::npos) << e.what();
    }
    EXPECT_THROW(library.Get("missing"), std::runtime_error);
    std::filesystem::remove_all(dir);
}

TEST_F(Sprites, SliceBordersAreReadHoweverLongTheAttribute) {
    auto dir = std::filesystem::temp_directory_path() / "frostova_ui_slices";
    std::filesystem::create_directories(dir);
    struct Case {
        const char* name;
        std::string attribute;
        glm::vec4 border;
    };
    const std::vector<Case> cases{
        {"spaced", R"(data-slice = "1 2 3 4")", {1, 2, 3, 4}},
        {"long",
         "data-slice=\"5 6 7 8" + std::string(1 << 20, ' ') + "\"",
         {5, 6, 7, 8}}, // once a stack overflow
        {"unsliced", "", {0, 0, 0, 0}},
    };
    auto& library = world.Service<SpriteLibrary>();
    library.SetDirectory(dir);
    for (const Case& c : cases) {
        std::ofstream(dir / (std::string(c.name) + ".svg"))
            << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' " << c.attribute
            << "><rect width='10' height='10'/></svg>";
        EXPECT_EQ(library.Get(c.name)->border, c.border) << c.name;
    }
    std::filesystem::remove_all(dir);
}

TEST(CanvasPlacements, ProjectsWorldPointsToScreenPixels) {
    glm::vec2 screen{1080, 1920};
    // The camera stands 5 units from the origin and sees 5 * tan(30°) = 2.887 units up from the
    // centre. A point one unit up therefore lands 960 / 2.887 = 332.6 pixels above the middle,
    // near y = 1292.6.
    glm::mat4 proj = glm::perspective(glm::radians(60.0f), screen.x / screen.y, 0.1f, 100.0f);
    glm::mat4 view = glm::lookAt(glm::vec3(0, 0, 5), glm::vec3(0), glm::vec3(0, 1, 0));
    glm::mat4 vp = proj * view;
    auto centre = CanvasPlacement::WorldToScreen(vp, screen, {0, 0, 0});
    // The result is optional. A point in front of the camera must give one, and the point behind
    // it further down must not.
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 540, 1e-2f);
    EXPECT_NEAR(centre->y, 960, 1e-2f);
    auto above = CanvasPlacement::WorldToScreen(vp, screen, {0, 1, 0});
    ASSERT_TRUE(above);
    EXPECT_GT(above->y, 960);                                             // y grows upward on screen too
    EXPECT_FALSE(CanvasPlacement::WorldToScreen(vp, screen, {0, 0, 10})); // behind the camera

    World world;
    auto* object = world.CreateObject<RectTransform>("Canvas");
    object->AddComponent<Canvas>();
    auto* tag = static_cast<RectTransform*>(
        world.CreateObject<RectTransform>("tag", object->transform())->transform());
    // The last argument is an offset in screen pixels added after projection, so the tag's pivot
    // ends up 40 pixels above the projected point.
    ASSERT_TRUE(CanvasPlacement::PlaceOver(*tag, vp, screen, {0, 1, 0}, {0, 40}));
    EXPECT_NEAR(tag->Position().x, above->x, 1e-3f);
    EXPECT_NEAR(tag->Position().y, above->y + 40, 1e-3f);
}

} // namespace
