#include "game/photo_mode/PhotoStickeUI.h"
#include "game/photo_mode/PhotoStickerUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiBuild.h"

#include <gtest/gtest.h>

using namespace frostova;
using Kind = fe::PointerEvent::Kind;

namespace {

// A sticker on a 1080 x 1920 screen (canvas units are pixels), dragged by real pointer events.
template <class Sticker>
struct StickerScene {
    fe::World world;
    fe::RectTransform* rect = nullptr;

    explicit StickerScene(glm::vec2 size, glm::vec2 position = {540.0f, 960.0f}) {
        world.Service<fe::Input>().SetScreenSize({1080.0f, 1920.0f});
        fe::RectTransform* canvas = fe::ui::Canvas(world, "Canvas");
        rect = fe::ui::Rect(world, "Sticker", canvas,
                            {.anchor = fe::ui::Anchor::BottomLeft, .position = position, .size = size});
        fe::ui::Image(rect);
        rect->gameObject()->AddComponent<Sticker>();
        world.Step(0.02f);
    }
    void Pointer(Kind kind, glm::vec2 at) {
        world.Service<fe::Input>().Push({kind, 0, at});
        world.Step(0.02f);
    }
    // Down at the centre, then moves by each step, then up.
    void Drag(glm::vec2 from, const std::vector<glm::vec2>& steps) {
        Pointer(Kind::Down, from);
        for (glm::vec2 step : steps)
            Pointer(Kind::Move, from += step);
        Pointer(Kind::Up, from);
    }
    glm::vec3 At() const { return rect->Position(); }
};

TEST(PhotoStickerUI, BoundedDragTable) {
    struct Case {
        const char* name;
        glm::vec2 size, start;
        std::vector<glm::vec2> steps;
        glm::vec2 end; // the centre after the drag
    };
    // The first move, past the drag threshold, begins the drag: the next move is measured from there.
    const std::vector<Case> cases{
        {"inside", {200, 200}, {540, 960}, {{30, 0}, {30, 40}}, {570, 1000}},
        {"would leave on the left: that move is skipped",
         {200, 200},
         {150, 960},
         {{20, 0}, {-80, 0}},
         {150, 960}},
        // Measured from the new finger position: coming back moves it at once, no jump.
        {"back from outside", {200, 200}, {150, 960}, {{20, 0}, {-80, 0}, {30, 0}}, {180, 960}},
        {"larger than the screen never moves", {1200, 400}, {540, 960}, {{40, 0}, {-40, 20}}, {540, 960}},
    };
    for (const Case& c : cases) {
        StickerScene<PhotoStickerUI> scene(c.size, c.start);
        float depth = scene.At().z;
        scene.Drag(c.start, c.steps);
        EXPECT_FLOAT_EQ(scene.At().x, c.end.x) << c.name;
        EXPECT_FLOAT_EQ(scene.At().y, c.end.y) << c.name;
        EXPECT_EQ(scene.At().z, depth) << c.name;
    }
}

TEST(PhotoStickerUI, LogsTheDragsEnds) {
    fe::LogCapture log;
    StickerScene<PhotoStickerUI> scene({200, 200});
    scene.Drag({540, 960}, {{40, 0}, {40, 0}});
    EXPECT_EQ(log.Count("Begin Drag"), 1);
    EXPECT_EQ(log.Count("End Drag"), 1);
}

TEST(PhotoStickeUI, MovesFreelyByEachDelta) {
    fe::LogCapture log;
    StickerScene<PhotoStickeUI> scene({200, 200}, {100, 960});
    scene.Drag({100, 960}, {{-60, 0}, {-60, 10}});
    EXPECT_FLOAT_EQ(scene.At().x, 100.0f - 120.0f) << "no bounds";
    EXPECT_FLOAT_EQ(scene.At().y, 970.0f);
    EXPECT_TRUE(log.Contains("OnDrag  : (-60.0, 10.0)"));
}

} // namespace
