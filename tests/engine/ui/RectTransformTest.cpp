/*
 * Checks how anchors, pivot, offset and size delta turn into screen rectangles, with y growing
 * upward from the bottom-left corner. Each test builds rectangles under the canvas root or under
 * each other, changes one of them and compares world corners. The corners run from bottom-left
 * through top-left to top-right, at indices 0, 1 and 2.
 */
#include "UiFixture.h"

using namespace fe;
using uitest::UiFixture;

namespace {

struct Case {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    glm::vec2 expectMin, expectMax; // world (screen pixels)
};

class RectLayout : public UiFixture {};

// In "stretch inset" the anchors span the whole 1080 x 1920 screen, so the size delta (-40, -100)
// gives 1040 x 1820, centred from (20, 50) to (1060, 1870). In "top bar" the pivot is the top
// edge: 1920 - 30 = 1890, and 200 lower is 1690.
TEST_F(RectLayout, AnchorsAndPivotsGiveWorldCorners) {
    // The canvas covers the 1080 x 1920 screen at scale 1.
    const Case cases[] = {
        {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {490, 935}, {590, 985}},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
        {"top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850}, {1070, 1900}},
        {"stretch inset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -100}, {20, 50}, {1060, 1870}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, -30}, {0, 200}, {0, 1690}, {1080, 1890}},
        {"pivot top-left", {.5f, .5f}, {.5f, .5f}, {0, 1}, {0, 0}, {100, 50}, {540, 910}, {640, 960}},
        {"stretch, off-centre pivot", {0, 0}, {1, 0}, {0, 0}, {30, 40}, {-60, 100}, {30, 40}, {1050, 140}},
    };
    for (const auto& c : cases) {
        auto* rect =
            static_cast<RectTransform*>(world.CreateObject<RectTransform>(c.name, root)->transform());
        rect->SetPivot(c.pivot);
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.position);
        auto corners = rect->WorldCorners();
        EXPECT_NEAR(corners[0].x, c.expectMin.x, 1e-3f) << c.name;
        EXPECT_NEAR(corners[0].y, c.expectMin.y, 1e-3f) << c.name;
        EXPECT_NEAR(corners[2].x, c.expectMax.x, 1e-3f) << c.name;
        EXPECT_NEAR(corners[2].y, c.expectMax.y, 1e-3f) << c.name;
        // Corner 1 mixes the smallest x with the largest y, which pins down the order of the
        // corners as well as their extent.
        EXPECT_NEAR(corners[1].x, c.expectMin.x, 1e-3f) << c.name << " top-left";
        EXPECT_NEAR(corners[1].y, c.expectMax.y, 1e-3f) << c.name << " top-left";
    }
}

TEST_F(RectLayout, StretchedChildrenFollowTheirParentsSize) {
    RectTransform* panel = Rect("panel", root, {0, 0}, {400, 200});
    auto* fill = static_cast<RectTransform*>(world.CreateObject<RectTransform>("fill", panel)->transform());
    fill->Stretch({10, 10, 10, 10});
    EXPECT_EQ(fill->Size(), glm::vec2(380, 180));
    // Only the parent is touched. The insets of 10 per side stay, so 600 x 300 leaves 580 x 280
    // for the child.
    panel->SetSizeDelta({600, 300});
    EXPECT_EQ(fill->Size(), glm::vec2(580, 280));
    auto corners = fill->WorldCorners();
    EXPECT_NEAR(corners[0].x, 540 - 300 + 10, 1e-3f);
    EXPECT_NEAR(corners[2].y, 960 + 150 - 10, 1e-3f);
}

TEST_F(RectLayout, ScaleAndRotationApplyAroundThePivot) {
    RectTransform* r = Rect("r", root, {0, 0}, {100, 100});
    r->SetLocalScale({2, 2, 1});
    // The pivot is the centre, so doubling moves the left edge from 50 to 100 pixels away from it.
    EXPECT_NEAR(r->WorldCorners()[0].x, 540 - 100, 1e-3f);
    r->SetLocalScale({1, 1, 1});
    r->SetLocalEulerAngles({0, 0, 90});
    // A quarter turn maps the bottom-left corner to the bottom-right.
    auto c = r->WorldCorners();
    // The corner's offset from the pivot turns from (-50, -50) to (50, -50), which gives (590,
    // 910).
    EXPECT_NEAR(c[0].x, 590, 1e-3f);
    EXPECT_NEAR(c[0].y, 910, 1e-3f);
}

TEST_F(RectLayout, ReparentKeepsWorldPlacementOrLocalValues) {
    RectTransform* a = Rect("a", root, {-200, 300}, {300, 300});
    RectTransform* b = Rect("b", root, {250, -400}, {500, 200}, {0, 0});
    RectTransform* child = Rect("child", a, {20, 30}, {80, 40}, {1, 0});
    auto before = child->WorldCorners();

    child->SetParent(b, true);
    auto after = child->WorldCorners();
    // Comparing all four corners covers size as well as position, although the new parent differs
    // in both.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-3f);
        EXPECT_NEAR(after[i].y, before[i].y, 1e-3f);
    }

    // Keeping local values: the same anchors and offset, now against b (anchored to its bottom-right).
    RectTransform* other = Rect("other", a, {20, 30}, {80, 40}, {1, 0});
    other->SetParent(b, false);
    UiRect bw = b->WorldRect();
    EXPECT_NEAR(other->Position().x, bw.x + bw.width + 20, 1e-3f);
    EXPECT_NEAR(other->Position().y, bw.y + 30, 1e-3f);
    EXPECT_EQ(other->AnchoredPosition(), glm::vec2(20, 30));
    EXPECT_EQ(other->SizeDelta(), glm::vec2(80, 40));
}

TEST_F(RectLayout, WorldPositionWritesUpdateTheAnchoredPosition) {
    RectTransform* r = Rect("r", root, {0, 0}, {100, 100}, {0, 0});
    // The rectangle is anchored to the screen's bottom-left corner, so its offset equals the world
    // position. Anchored to the centre, it would be (-240, -560).
    r->SetPosition({300, 400, 0});
    EXPECT_EQ(r->AnchoredPosition(), glm::vec2(300, 400));
    r->SetPivot({0, 0}); // the pivot point stays where it is; the rectangle moves around it
    EXPECT_NEAR(r->WorldCorners()[0].x, 300, 1e-3f);
}

} // namespace
