/*
 * Checks sliders, scrolling lists and layout groups by the world rectangles they end up with on a
 * 1080 by 1920 screen whose y axis points up. Rectangles are centred on (540, 960) unless a test
 * moves them, and the expected numbers follow from that. Slider and scroll setters show their
 * result at once, while pointer input needs a frame and layouts need a frame or a canvas refresh.
 * ScrollList prepares one long list in SetUp, which its tests then drag, flick or position
 * directly.
 */
#include "UiFixture.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace fe;
using uitest::UiFixture;
using Kind = fe::PointerEvent::Kind;

namespace {

class Widgets : public UiFixture {};

TEST_F(Widgets, SliderValueMovesItsFill) {
    RectTransform* bar = Rect("bar", root, {0, 0}, {400, 40});
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    RectTransform* area = Rect("area", bar, {0, 0}, {0, 0});
    // The insets leave 400 - 20 = 380 by 40 - 10 = 30 for the fill.
    area->Stretch({10, 5, 10, 5});
    RectTransform* fill = Rect("fill", area, {0, 0}, {0, 0});
    fill->gameObject()->AddComponent<Image>();
    slider->SetFillRect(fill);
    std::vector<float> changes;
    slider->onValueChanged.Subscribe([&](float v) { changes.push_back(v); });

    slider->SetValue(0.25f);
    // The bar's left edge is 540 - 200 = 340 and the inset adds 10, so the fill starts at 350.
    UiRect w = fill->WorldRect();
    EXPECT_NEAR(w.x, 350, 1e-3f);
    EXPECT_NEAR(w.width, 95, 1e-3f); // a quarter of the 380 wide fill area
    EXPECT_NEAR(w.height, 30, 1e-3f);
    // A value above the range is clamped to 1 before it is stored and reported, which is why the
    // list below holds 1 and not 7.
    slider->SetValue(7.0f);
    EXPECT_EQ(slider->Value(), 1.0f);
    EXPECT_NEAR(fill->WorldRect().width, 380, 1e-3f);
    slider->SetValue(1.0f); // unchanged: no notification
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 1.0f}));

    // The fill now grows along the height: half of 30 is 15, while the width goes back to the full
    // 380.
    slider->SetDirection(Slider::Direction::BottomToTop);
    slider->SetValue(0.5f);
    EXPECT_NEAR(fill->WorldRect().height, 15, 1e-3f);
    EXPECT_NEAR(fill->WorldRect().width, 380, 1e-3f);
}

TEST_F(Widgets, InteractableSliderFollowsThePointer) {
    RectTransform* bar = Rect("bar", root, {0, 0}, {400, 40});
    bar->gameObject()->AddComponent<Image>();
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    // This is the middle of the bar, so a slider that took input would jump to 0.5.
    Tap({540, 960});
    EXPECT_EQ(slider->Value(), 0.0f); // display-only by default
    slider->SetInteractable(true);
    // The bar spans x 340 to 740, so 440 lies 100 of 400 along it, a quarter. No fill rectangle is
    // set here; the bar alone gives the range.
    Tap({440, 960});
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
}

class ScrollList : public UiFixture {
public:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    void SetUp() override {
        // A 600-unit viewport over a 20-row list of 100-unit rows with 10 spacing (2190 tall).
        RectTransform* view = Rect("view", root, {0, 0}, {500, 600});
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<Mask>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = Rect("content", view, {0, 0}, {0, 0}, {0, 1});
        // Replaces the point anchors from Rect: the content spans the viewport's width, and with
        // its pivot on the top edge it grows downwards when the layout makes it taller.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        content->SetAnchoredPosition({0, 0});
        auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        layout->SetSpacing(10);
        layout->SetFitContent(true);
        layout->SetControlCrossSize(true);
        for (int i = 0; i < 20; ++i)
            Box("row" + std::to_string(i), content, {0, 0}, {100, 100});
        scroll->SetContent(content);
        // Lets the layout size the content, so tests begin with its final height.
        Frame();
    }
    // A rectangle's y is its bottom edge, so the top is y plus height.
    float Top() const { return content->WorldRect().y + content->WorldRect().height; }
};

TEST_F(ScrollList, LayoutFitsTheContentAndStacksRows) {
    EXPECT_NEAR(content->Size().y, 20 * 100 + 19 * 10, 1e-3f);
    EXPECT_NEAR(Top(), 1260, 1e-3f); // at the top of the viewport
    // One row of 100 and a gap of 10 put the second row's top 110 below the first's. Its width of
    // 500 replaces the 100 it was built with, because the layout controls the cross size.
    UiRect row1 = static_cast<RectTransform*>(content->GetChild(1))->WorldRect();
    EXPECT_NEAR(row1.y + row1.height, 1260 - 110, 1e-3f);
    EXPECT_NEAR(row1.width, 500, 1e-3f);
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

// The viewport spans y 660 to 1260 and the content is 2190 tall, which leaves 2190 - 600 = 1590
// units of travel.
TEST_F(ScrollList, DragMovesTheContentAndIsClampedAtBothEnds) {
    Pointer(Kind::Down, {540, 960});
    Pointer(Kind::Move, {540, 1060}); // begins the drag
    Pointer(Kind::Move, {540, 1260});
    Frame();
    EXPECT_NEAR(Top(), 1260 + 300, 1e-3f); // the move that crosses the threshold counts too
    // Back at the height of the press, which undoes the 300 units of scrolling.
    Pointer(Kind::Move, {540, 960});
    Frame();
    Pointer(Kind::Move, {540, 1160}); // pull down past the top: held at the top
    // From 960 the pointer has gone up 200 and then down 500. The net 300 downwards would pull the
    // content below its top position, so it stays at 1260.
    Pointer(Kind::Move, {540, 660});
    Frame();
    EXPECT_NEAR(Top(), 1260, 1e-3f);
    // The pointer climbs from 660 to 3660, which is 3000 units and well over the 1590 available.
    for (int i = 0; i < 30; ++i)
        Pointer(Kind::Move, {540, 660.0f + 100.0f * (i + 1)});
    Frame();
    // Pushed far up: the bottom of the content meets the bottom of the viewport.
    EXPECT_NEAR(content->WorldRect().y, 660, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
    Pointer(Kind::Up, {540, 3660});
    Frame();
}

// Moves 40 units in each 0.02 s frame, about 2000 units a second, then lets go. Stepping a frame
// after each move gives the scroll view elapsed time from which to form a speed.
TEST_F(ScrollList, AFlickGlidesOnAndComesToRest) {
    Pointer(Kind::Down, {540, 700});
    Frame();
    for (int i = 1; i <= 5; ++i) {
        Pointer(Kind::Move, {540, 700.0f + 40.0f * i});
        Frame();
    }
    Pointer(Kind::Up, {540, 900});
    Frame();
    float released = Top();
    EXPECT_GT(scroll->Velocity(), 100.0f);
    // Half a second of gliding without a pointer.
    for (int i = 0; i < 25; ++i)
        Frame();
    float glided = Top();
    EXPECT_GT(glided, released + 50.0f);
    // Ten more seconds. The speed must reach exactly 0 and not just a small value, so that the
    // position no longer changes from frame to frame.
    for (int i = 0; i < 500; ++i)
        Frame();
    EXPECT_EQ(scroll->Velocity(), 0.0f);
    float rest = Top();
    Frame();
    EXPECT_EQ(Top(), rest);
    EXPECT_LE(content->WorldRect().y, 660 + 1e-3f); // never past the bottom end
}

// Position 1 is the top of the list and 0 the bottom. The setter moves the content at once, with
// no frame in between.
TEST_F(ScrollList, NormalizedPositionScrollsToEitherEnd) {
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->WorldRect().y, 660, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(Widgets, HorizontalAndGridLayoutsPlaceChildren) {
    RectTransform* row = Rect("row", root, {0, 0}, {1000, 200});
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(20);
    h->SetPadding({10, 10, 0, 0});
    h->SetChildAlignment(ChildAlignment::MiddleCenter);
    RectTransform* a = Rect("a", row, {0, 0}, {100, 100});
    RectTransform* b = Rect("b", row, {0, 0}, {200, 50});
    RectTransform* hidden = Rect("hidden", row, {0, 0}, {500, 50});
    // An inactive child takes no space: if it counted, the group would be 320 + 20 + 500 = 840
    // wide and start further left.
    hidden->gameObject()->SetActive(false);
    // Runs the layout directly, without stepping the world.
    canvas->Refresh();
    // 100 + 20 + 200 = 320 wide, centred in the 980 inner width of a row spanning x 40..1040.
    EXPECT_NEAR(a->WorldRect().x, 40 + 10 + (980 - 320) / 2.0f, 1e-3f);
    EXPECT_NEAR(b->WorldRect().x, a->WorldRect().x + 120, 1e-3f);
    EXPECT_NEAR(b->WorldRect().Center().y, 960, 1e-3f);

    RectTransform* grid = Rect("grid", root, {0, 0}, {700, 100});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->SetCellSize({200, 150});
    g->SetSpacing({30, 40});
    g->SetFitContent(true);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(Rect("cell", grid, {0, 0}, {1, 1}));
    canvas->Refresh();
    EXPECT_EQ(g->ColumnsInUse(), 3); // 3 * 200 + 2 * 30 = 660 fits in 700
    // Seven cells in three columns need three rows, so the height becomes 450 + 80 = 530 in place
    // of the 100 it was given.
    EXPECT_NEAR(grid->Size().y, 3 * 150 + 2 * 40, 1e-3f);
    UiRect gw = grid->WorldRect();
    // Cell 4 is in the second column of the second row: 200 + 30 = 230 from the left, and its top
    // is 150 + 40 = 190 below the grid's top.
    EXPECT_NEAR(cells[4]->WorldRect().x, gw.x + 230, 1e-3f);
    EXPECT_NEAR(cells[4]->WorldRect().y + 150, gw.y + gw.height - 190, 1e-3f);
    EXPECT_EQ(cells[6]->Size(), glm::vec2(200, 150));
}

// Seven items need 7 * 150 + 6 * 20 = 1170, more than the inner 980, so each side shrinks to 860 /
// 7, about 122.86. Four items need 660 and keep their 150 although there is room to spare.
TEST_F(Widgets, ARowThatShrinksToFitKeepsItsChildrenSquareAndNeverGrowsThem) {
    struct Case {
        int children;
        float expectedSide;
    } cases[] = {{7, (980.0f - 6 * 20.0f) / 7.0f}, {4, 150.0f}};
    for (Case c : cases) {
        SCOPED_TRACE(c.children);
        RectTransform* row = Rect("row", root, {0, 0}, {1000, 200});
        auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        h->SetSpacing(20);
        h->SetPadding({10, 10, 0, 0});
        h->SetChildAlignment(ChildAlignment::MiddleCenter);
        h->SetShrinkToFit(true);
        std::vector<RectTransform*> items;
        for (int i = 0; i < c.children; ++i)
            items.push_back(Rect("item", row, {0, 0}, {150, 150}));
        // The second pass starts from sizes that are already reduced, so a layout that shrank them
        // again would be noticed.
        for (int refresh = 0; refresh < 2; ++refresh) { // a second layout changes nothing
            canvas->Refresh();
            for (RectTransform* item : items) {
                EXPECT_NEAR(item->Size().x, c.expectedSide, 1e-3f);
                EXPECT_NEAR(item->Size().y, c.expectedSide, 1e-3f);
            }
            UiRect first = items.front()->WorldRect(), last = items.back()->WorldRect();
            EXPECT_GE(first.x, row->WorldRect().x + 10 - 1e-3f);
            EXPECT_LE(last.x + last.width, row->WorldRect().x + 990 + 1e-3f);
        }
        // The row is removed and a frame stepped before the next case builds its own row under the
        // same root.
        Destroy(row->gameObject());
        Frame();
    }
}

} // namespace
