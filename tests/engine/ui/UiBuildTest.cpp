/*
 * Builds rectangles with the placement helpers and compares where they land on the 1080 x 1920
 * screen, given as left, bottom, width and height.
 */
#include "UiFixture.h"

#include "engine/ui/UiBuild.h"

namespace {

using namespace fe::ui;

struct UiBuildFixture : uitest::UiFixture {
    // Screen rectangle as (x, y, width, height), bottom-left origin.
    glm::vec4 OnScreen(fe::RectTransform* rect) {
        // Refreshes the canvas for the current screen size before the rectangle is read.
        canvas->Refresh(screen);
        fe::UiRect r = rect->WorldRect();
        return {r.x, r.y, r.width, r.height};
    }
};

TEST_F(UiBuildFixture, PlacementPutsThePivotAtTheAnchorPlusThePosition) {
    struct Case {
        const char* name;
        Placement placement;
        glm::vec4 expected;
    };
    // For the header, the top edge is at 1920 - 40 = 1880 and the bottom at 1880 - 220 = 1660. The
    // second row names no pivot and is centred: 540 - 260 = 280 and 320 - 90 = 230.
    const std::vector<Case> cases{
        {"header hangs from the top",
         {.anchor = Anchor::TopCentre, .pivot = Anchor::TopCentre, .position = {0, -40}, .size = {1080, 220}},
         {0, 1660, 1080, 220}},
        {"centred on a bottom anchor",
         {.anchor = Anchor::BottomCentre, .position = {0, 320}, .size = {520, 180}},
         {280, 230, 520, 180}},
        {"corner to corner",
         {.anchor = Anchor::TopRight, .pivot = Anchor::TopRight, .position = {-40, -10}, .size = {150, 150}},
         {890, 1760, 150, 150}},
        {"stretched along the top",
         {.anchor = Anchor::TopLeft,
          .anchorMax = Anchor::TopRight,
          .pivot = Anchor::TopCentre,
          .size = {-20, 124}},
         {10, 1796, 1060, 124}},
    };
    // The helper is written with its namespace because the fixture has a Rect of its own, which
    // would be found first.
    for (const Case& c : cases)
        EXPECT_EQ(OnScreen(fe::ui::Rect(world, c.name, root, c.placement)), c.expected) << c.name;
    // The insets run left, bottom, right, top: 1080 - 10 - 30 = 1040 and 1920 - 20 - 40 = 1860.
    EXPECT_EQ(OnScreen(fe::ui::Fill(world, "inset", root, {10, 20, 30, 40})), glm::vec4(10, 20, 1040, 1860));
}

} // namespace
