#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

using namespace fe;
using uitest::CommandBounds;
using uitest::UiFixture;

namespace {

class CanvasDrawing : public UiFixture {};

TEST_F(CanvasDrawing, ScalesTheReferenceResolutionToTheScreen) {
    struct Case {
        glm::vec2 screen;
        float scale;
    };
    // The whole 1080 x 1920 reference area stays visible on any window shape.
    const Case cases[] = {{{1080, 1920}, 1.0f},
                          {{540, 960}, 0.5f},
                          {{1920, 1080}, 0.5625f},
                          {{1080, 2400}, 1.0f},
                          {{1440, 1920}, 1.0f}};
    // One rectangle follows the screen and the other keeps the reference size, so the loop can
    // check both that the canvas fills the window and that the reference area fits in it.
    RectTransform* full = Rect("full", root, {0, 0}, {0, 0});
    full->Stretch();
    RectTransform* reference = Rect("reference", root, {0, 0}, {1080, 1920});
    for (const auto& c : cases) {
        canvas->Refresh(c.screen);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
        UiRect w = full->WorldRect(); // world units are screen pixels
        EXPECT_NEAR(w.x, 0, 1e-2f);
        EXPECT_NEAR(w.y, 0, 1e-2f);
        EXPECT_NEAR(w.width, c.screen.x, 1e-2f);
        EXPECT_NEAR(w.height, c.screen.y, 1e-2f);
        UiRect r = reference->WorldRect();
        // At 1920 x 1080 the reference is 1080 * 0.5625 = 607.5 pixels wide and centred, so it
        // spans 656.25 to 1263.75.
        EXPECT_GE(r.x, -1e-2f);
        EXPECT_LE(r.x + r.width, c.screen.x + 1e-2f);
        EXPECT_NEAR(r.Center().x, c.screen.x / 2, 1e-2f);
    }
}

TEST_F(CanvasDrawing, GroupAlphaMultipliesThroughNesting) {
    RectTransform* outer = Rect("outer", root, {0, 0}, {500, 500});
    outer->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransform* inner = Rect("inner", outer, {0, 0}, {300, 300});
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    Image* image = Box("image", inner, {0, 0}, {100, 100});
    image->SetColor({1, 0, 0, 0.8f});

    auto list = Draw();
    ASSERT_EQ(list.vertices.size(), 4u);
    // Outer group, inner group and the image's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2. The
    // colour channels stay as set, not multiplied by alpha.
    EXPECT_NEAR(list.vertices[0].color.a, 0.2f, 1e-5f);
    EXPECT_EQ(glm::vec3(list.vertices[0].color), glm::vec3(1, 0, 0));

    innerGroup->SetIgnoreParentGroups(true);
    // The outer 0.5 drops out: 0.5 * 0.8 = 0.4.
    EXPECT_NEAR(Draw().vertices[0].color.a, 0.4f, 1e-5f);

    innerGroup->SetAlpha(0.0f);
    EXPECT_TRUE(Draw().vertices.empty()); // fully transparent branches draw nothing
}

TEST_F(CanvasDrawing, InvisibleGraphicsAreNotDrawnButStillCatchThePointer) {
    // A full-screen drag surface and a flash at rest, both clear, over a visible button.
    Image* button = Box("button", nullptr, {0, 0}, {200, 200});
    Image* surface = Box("surface", nullptr, {0, 0}, {1080, 1920});
    surface->SetColor({1, 1, 1, 0});
    Image* flash = Box("flash", nullptr, {0, 0}, {1080, 1920});
    flash->SetRaycastTarget(false);
    flash->SetTint({1, 1, 1, 0});

    auto list = Draw();
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_EQ(list.vertices[0].color, button->Color());
    EXPECT_EQ(canvas->Raycast(screen * 0.5f), surface);

    flash->SetTint({1, 1, 1, 0.25f}); // fading out: drawn again
    EXPECT_EQ(Draw().vertices.size(), 8u);
}

TEST_F(CanvasDrawing, DrawsInHierarchyOrderAndSkipsInactiveBranches) {
    Image* back = Box("back", nullptr, {0, 0}, {400, 400});
    Image* front = Box("front", nullptr, {0, 0}, {200, 200});
    back->SetColor({0, 0, 1, 1});
    front->SetColor({1, 1, 0, 1});
    auto list = Draw();
    ASSERT_EQ(list.vertices.size(), 8u);
    EXPECT_EQ(list.vertices[0].color, back->Color());
    // A plain image takes four vertices, so index 4 is the first vertex of the second image drawn.
    EXPECT_EQ(list.vertices[4].color, front->Color());
    ASSERT_EQ(list.commands.size(), 1u); // plain colours batch together
    // Later siblings are drawn later and so lie on top; moving back to the end makes front the
    // first in the list.
    back->transform()->SetAsLastSibling();
    EXPECT_EQ(Draw().vertices[0].color, front->Color());
    front->gameObject()->SetActive(false);
    EXPECT_EQ(Draw().vertices.size(), 4u);
}

TEST_F(CanvasDrawing, MaskClipsChildrenAndCanBeSwitchedOff) {
    RectTransform* viewport = Rect("viewport", root, {0, 0}, {400, 300});
    viewport->gameObject()->AddComponent<Image>();
    Mask* mask = viewport->gameObject()->AddComponent<Mask>();
    Box("child", viewport, {0, 200}, {200, 200}); // sticks out of the top
    RectTransform* inner = Rect("inner", viewport, {100, 0}, {300, 100});
    // Here the Mask is added before the Image, the reverse of the viewport, and it clips all the
    // same.
    inner->gameObject()->AddComponent<Mask>();
    inner->gameObject()->AddComponent<Image>()->SetColor({0, 1, 0, 1});
    Box("grandchild", inner, {0, 0}, {50, 50});

    auto list = Draw();
    // Four images give three commands: the viewport's panel unclipped, then child and inner's
    // panel sharing the viewport's clip, then grandchild with the intersection.
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_FALSE(list.commands[0].clip); // the mask's own panel is not clipped by itself
    ASSERT_TRUE(list.commands[1].clip);
    // x, y, width, height: the 400 x 300 viewport centred on (540, 960) starts at 540 - 200 = 340
    // and 960 - 150 = 810.
    EXPECT_EQ(*list.commands[1].clip, glm::ivec4(340, 810, 400, 300));
    // Nested masks intersect: inner spans x 490..790, the viewport ends at 740.
    ASSERT_TRUE(list.commands[2].clip);
    // Width 740 - 490 = 250. Vertically inner lies wholly inside the viewport and keeps its 100.
    EXPECT_EQ(*list.commands[2].clip, glm::ivec4(490, 910, 250, 100));

    mask->SetEnabled(false);
    list = Draw();
    EXPECT_FALSE(list.commands[0].clip);
    ASSERT_TRUE(list.commands.back().clip);
    // Without the viewport's mask, inner's clip gets its full width of 300 back.
    EXPECT_EQ(*list.commands.back().clip, glm::ivec4(490, 910, 300, 100));
}

TEST_F(CanvasDrawing, FilledImagesCoverTheirFraction) {
    Image* bar = Box("bar", nullptr, {0, 0}, {400, 40});
    bar->SetType(Image::Type::Filled);
    bar->SetFillAmount(0.25f);
    auto list = Draw();
    glm::vec4 b = CommandBounds(list, list.commands[0]);
    // The bar spans x 340 to 740, and a quarter of 400 is 100, so the filled part ends at 440.
    EXPECT_NEAR(b.x, 340, 1e-3f);
    EXPECT_NEAR(b.z, 440, 1e-3f);
    // The texture is cut off along with the shape; a u of 1 here would mean the whole picture was
    // squeezed into the filled part.
    EXPECT_NEAR(list.vertices[2].uv.x, 0.25f, 1e-5f);

    bar->SetFillOrigin(1); // from the right
    auto again = Draw();
    b = CommandBounds(again, again.commands[0]);
    EXPECT_NEAR(b.x, 640, 1e-3f);
    EXPECT_NEAR(b.z, 740, 1e-3f);

    // Radial: a quarter clockwise from the top covers the top-right quadrant only.
    Image* dial = Box("dial", nullptr, {0, -400}, {200, 200});
    dial->SetType(Image::Type::Filled);
    dial->SetFillMethod(Image::FillMethod::Radial360);
    dial->SetFillAmount(0.25f);
    // With the bar hidden the dial's command is the first in the list.
    bar->gameObject()->SetActive(false);
    list = Draw();
    b = CommandBounds(list, list.commands[0]);
    // The dial is centred on (540, 560) with a half size of 100, so its top-right quadrant is 540
    // to 640 by 560 to 660.
    EXPECT_NEAR(b.x, 540, 1e-2f);
    EXPECT_NEAR(b.y, 560, 1e-2f);
    EXPECT_NEAR(b.z, 640, 1e-2f);
    EXPECT_NEAR(b.w, 660, 1e-2f);

    // Any fraction covers exactly that share of the area, corners included.
    for (float amount : {0.125f, 0.3f, 0.5f, 0.9f}) {
        dial->SetFillAmount(amount);
        auto fan = Draw();
        float area = 0;
        for (std::size_t i = 0; i < fan.indices.size(); i += 3) {
            glm::vec2 p = fan.vertices[fan.indices[i]].position,
                      q = fan.vertices[fan.indices[i + 1]].position,
                      r = fan.vertices[fan.indices[i + 2]].position;
            // Half the absolute cross product is the triangle's area whatever its winding.
            // Overlapping triangles would count twice and make the sum too large.
            area += std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2;
        }
        // At 0.125 the edge runs at 45 degrees through the corner: 100 * 100 / 2 = 5000, exactly
        // an eighth of 40000. At 0.3 it stands 18 degrees past the quarter, giving 10000 + 5000 *
        // tan(18) = about 11625 instead of 12000, which is why the other fractions get a 3 percent
        // tolerance.
        if (amount == 0.125f || amount == 0.5f)
            EXPECT_NEAR(area, 40000 * amount, 1.0f) << amount;
        else
            EXPECT_NEAR(area, 40000 * amount, 40000 * 0.03f) << amount; // square vs angle: close, not equal
    }
}

TEST_F(CanvasDrawing, PreserveAspectFitsTheSpriteInsideItsRectangle) {
    auto pixels = std::make_shared<PixelImage>();
    pixels->width = 200;
    pixels->height = 100;
    // Four bytes per pixel.
    pixels->rgba.assign(200 * 100 * 4, 255);
    Image* img = Box("photo", nullptr, {0, 0}, {300, 300});
    img->SetSprite(Sprite::FromImage(pixels));
    img->SetPreserveAspect(true);
    auto list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].image, pixels);
    glm::vec4 b = CommandBounds(list, list.commands[0]);
    // The 2:1 picture is limited by the width: 300 wide gives 150 high, centred vertically on 960.
    EXPECT_NEAR(b.z - b.x, 300, 1e-3f);
    EXPECT_NEAR(b.w - b.y, 150, 1e-3f);
    EXPECT_NEAR((b.y + b.w) / 2, 960, 1e-3f);
}

TEST_F(CanvasDrawing, SortOrderPutsCanvasesOnTop) {
    auto* second = world.CreateObject<RectTransform>("Second")->AddComponent<Canvas>();
    second->SetSortOrder(5);
    // The box on the higher canvas is created first, so the order expected below cannot come from
    // the order in which the boxes were made.
    Box("top", second->transform(), {0, 0}, {10, 10})->SetColor({0, 1, 0, 1});
    Box("bottom", nullptr, {0, 0}, {10, 10})->SetColor({1, 0, 0, 1});
    auto list = Draw();
    ASSERT_EQ(list.vertices.size(), 8u);
    EXPECT_EQ(list.vertices[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(list.vertices[4].color, glm::vec4(0, 1, 0, 1));
}

} // namespace

namespace {

// A bubble over a character: a world-space canvas under a 3D object, seen by a camera 10 units away
// with a 90 degree view, so one world unit at the canvas is 96 screen pixels on the 1080 x 1920 screen.
class WorldCanvas : public UiFixture {
protected:
    // From 10 units away a 90 degree view is 2 * 10 * tan(45) = 20 units high, and 1920 / 20 gives
    // the 96 pixels per unit. The canvas hangs under holder, so tests move the bubble by moving
    // that.
    WorldCanvas() {
        GameObject* eye = world.CreateObject("Camera");
        eye->transform()->SetPosition({0.0f, 0.0f, 10.0f});
        camera = eye->AddComponent<Camera>();
        camera->fieldOfView = 90.0f;
        holder = world.CreateObject("Holder")->transform();
        auto* object = world.CreateObject<RectTransform>("Bubble", holder);
        bubble = object->AddComponent<Canvas>();
        bubble->SetRenderMode(Canvas::RenderMode::WorldSpace);
        bubble->worldCamera = camera;
        bubble->SetSortOrder(-1);
        auto* rect = static_cast<RectTransform*>(object->transform());
        rect->SetSizeDelta({200.0f, 100.0f});
        rect->SetLocalScale(glm::vec3(0.01f)); // 2 x 1 world units
        image = Box("Back", rect, {0, 0}, {200, 100});
        // Makes the picture cover the canvas rectangle, so its bounds on screen are those of the
        // bubble.
        static_cast<RectTransform*>(image->transform())->Stretch();
    }
    // The draw command of the bubble's picture, drawn before the screen canvas (lower order).
    glm::vec4 BubbleBounds() {
        OverlayDrawList list = Draw();
        // front() on an empty vector is undefined, so a missing bubble gives zero bounds and fails
        // the expectations instead.
        if (list.commands.empty()) return glm::vec4(0.0f);
        return CommandBounds(list, list.commands.front());
    }

    Camera* camera = nullptr;
    Transform* holder = nullptr;
    Canvas* bubble = nullptr;
    Image* image = nullptr;
};

TEST_F(WorldCanvas, ProjectsItsGraphicsThroughTheCameraAndFollowsItsObject) {
    Frame();
    glm::vec4 b = BubbleBounds();
    // The 2 x 1 unit canvas is 192 x 96 pixels, hence 96 to either side of the centre and 48 above
    // and below.
    EXPECT_NEAR(b.x, 540.0f - 96.0f, 0.5f);
    EXPECT_NEAR(b.z, 540.0f + 96.0f, 0.5f);
    EXPECT_NEAR(b.y, 960.0f - 48.0f, 0.5f);
    EXPECT_NEAR(b.w, 960.0f + 48.0f, 0.5f);

    holder->SetPosition({1.0f, 2.0f, 0.0f}); // moves with the character
    b = BubbleBounds();
    // One unit right and two up shift the centre by 96 and 192 pixels.
    EXPECT_NEAR((b.x + b.z) / 2, 540.0f + 96.0f, 0.5f);
    EXPECT_NEAR((b.y + b.w) / 2, 960.0f + 192.0f, 0.5f);

    holder->SetPosition({0.0f, 0.0f, 5.0f}); // twice as near: twice as big
    b = BubbleBounds();
    // At distance 5 a unit covers 192 pixels, so the width is 2 * 192 = 384.
    EXPECT_NEAR(b.z - b.x, 384.0f, 1.0f);

    EXPECT_EQ(world.Service<fe::Input>().ScreenSize(), screen);
    EXPECT_NEAR(bubble->transform()->LossyScale().x, 0.01f, 1e-6f) << "not fitted to the screen";
    // The bubble still covers the screen's centre here, so the null result is not just a miss.
    EXPECT_EQ(bubble->Raycast({540.0f, 960.0f}), nullptr) << "it takes no pointer";

    // The camera sits at z = 10 and looks towards negative z, so z = 12 is behind it. The screen
    // canvas holds no graphics in this test, which lets the whole list be empty.
    holder->SetPosition({0.0f, 0.0f, 12.0f}); // behind the camera
    EXPECT_TRUE(Draw().commands.empty());
}

} // namespace

namespace {

std::shared_ptr<Sprite> SolidSprite(std::uint8_t alphaOfOnePixel) {
    auto image = std::make_shared<PixelImage>();
    image->width = image->height = 2;
    image->rgba.assign(16, 255);
    image->rgba[7] = alphaOfOnePixel;
    return Sprite::FromImage(image);
}

TEST_F(CanvasDrawing, OnlyAnOpaquePageOverTheWholeScreenCoversWhatIsUnderIt) {
    const struct {
        const char* name;
        std::uint8_t pixelAlpha;
        float tintAlpha;
        glm::vec2 size;
        bool covers;
    } cases[] = {{"opaque page", 255, 1.0f, {1080, 1920}, true},
                 {"larger than the screen", 255, 1.0f, {1300, 2200}, true},
                 {"fading in", 255, 0.99f, {1080, 1920}, false},
                 {"a see-through pixel", 254, 1.0f, {1080, 1920}, false},
                 {"a strip short", 255, 1.0f, {1080, 1900}, false}};
    Box("under", nullptr, {0, 0}, {200, 200});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image* page = Box(c.name, nullptr, {0, 0}, c.size);
        page->SetSprite(SolidSprite(c.pixelAlpha));
        page->SetTint({1, 1, 1, c.tintAlpha});
        Image* over = Box("over", nullptr, {0, 0}, {100, 100});
        auto list = Draw();
        ASSERT_EQ(list.commands.size(), 3u); // under, the page, over
        EXPECT_EQ(list.coverFrom, c.covers ? std::optional<std::size_t>(1) : std::nullopt);
        page->gameObject()->SetActive(false);
        over->gameObject()->SetActive(false);
    }
}

} // namespace
