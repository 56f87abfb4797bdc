/*
 * Checks the verdict on whether a named widget can be used now, and the reason given when it
 * can't. Find looks a widget up by name and optional index and returns a WidgetState, whose Reason
 * explains the verdict and whose Shown says whether a player would see it. The two are separate: a
 * button can be seen and still not be ready, as when something invisible lies over it. The scenes
 * are built from plain rectangles on one canvas, and time is stepped so that tweens are caught
 * midway or finished.
 */
#include "game/setup/WidgetReadiness.h"

#include "SetupFixture.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace frostova;
using setuptest::SetupWorld;

namespace {

// One 300 by 120 button in the middle of a 600 by 400 holder. The member initialisers rely on the
// base constructor having made the canvas, and on their own order: the button needs the holder as
// its parent.
struct OneButton : SetupWorld {
    fe::RectTransform* holder = Rect("Holder", nullptr, {0.0f, 0.0f}, {600.0f, 400.0f});
    fe::Button* button = MakeButton("Go", {0.0f, 0.0f}, holder);
    WidgetReadiness widgets{world};

    WidgetState Go(bool needsHit = true) { return widgets.Find("Go", std::nullopt, needsHit); }
    // A canvas drawn over the scene's.
    fe::Transform* TopCanvas() {
        fe::GameObject* top = world.CreateObject<fe::RectTransform>("Top");
        top->AddComponent<fe::Canvas>()->SetSortOrder(10);
        return top->transform();
    }
};

// Motion alone doesn't make a widget unready: an endless loop is accepted, while a tween that will
// end must be waited out.
TEST(WidgetReadiness, APulsingButtonIsReadyAndOneStillPoppingInIsNot) {
    OneButton scene;
    // Placed at y = 500, well above the holder's top edge at 200, so neither button covers the
    // other.
    fe::Button* popping = scene.MakeButton("Pop", {0.0f, 500.0f});
    scene.Frame();
    // A pulse that never ends, as on a button asking to be pressed.
    fe::TweenScale(scene.button->transform(), 1.1f, 0.4f).SetLoops(-1, fe::LoopType::Yoyo);
    popping->transform()->SetLocalScale(glm::vec3(0.0f));
    fe::TweenScale(popping->transform(), 1.0f, 0.5f).SetEase(fe::Ease::OutBack);
    // At 0.2 s the 0.5 s pop-in is still running; the 0.4 s stepped later brings it to 0.6 s, past
    // its end.
    scene.StepFor(0.2f);

    EXPECT_EQ(scene.Go().Reason(), "ready");
    WidgetState pop = scene.widgets.Find("Pop", std::nullopt, true);
    EXPECT_EQ(pop.Reason(), "still animating");
    EXPECT_TRUE(pop.Shown());

    scene.StepFor(0.4f);
    EXPECT_EQ(scene.widgets.Find("Pop", std::nullopt, true).Reason(), "ready") << "the pop-in has ended";
    scene.StepFor(3.0f);
    EXPECT_EQ(scene.Go().Reason(), "ready") << "a pulse is ready all along";
}

TEST(WidgetReadiness, SaysWhyAWidgetIsNotReady) {
    // The setup spoils one thing in a fresh scene, reason is the exact text expected, and shown is
    // whether the button would still be seen.
    struct Case {
        const char* name;
        std::function<void(OneButton&)> setup;
        std::string reason;
        bool shown;
    };
    // Reasons name the object at fault, so a failing script points at the holder or cover instead
    // of the button. "Under" is used where the button is hidden from view, "covered by" where it
    // can be seen but the pointer would land on something else.
    const std::vector<Case> cases{
        {"plain", [](OneButton&) {}, "ready", true},
        {"inactive itself", [](OneButton& s) { s.button->gameObject()->SetActive(false); }, "inactive",
         false},
        {"inactive parent", [](OneButton& s) { s.holder->gameObject()->SetActive(false); },
         "inactive (under Holder)", false},
        {"zero-alpha group",
         [](OneButton& s) { s.holder->gameObject()->AddComponent<fe::CanvasGroup>()->SetAlpha(0.0f); },
         "hidden by canvas group Holder", false},
        {"group ignoring a zero-alpha parent",
         [](OneButton& s) {
             s.holder->gameObject()->AddComponent<fe::CanvasGroup>()->SetAlpha(0.0f);
             // The button's own group cuts it off from the holder's zero alpha, so it is visible
             // and ready again.
             s.button->gameObject()->AddComponent<fe::CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         "ready", true},
        {"group not blocking raycasts",
         [](OneButton& s) {
             // The holder stays visible but pointer hits pass through it and its children, so the
             // button is shown yet can't be tapped.
             s.holder->gameObject()->AddComponent<fe::CanvasGroup>()->SetBlocksRaycasts(false);
         },
         "blocked by canvas group Holder", true},
        {"clipped by a mask",
         [](OneButton& s) {
             s.holder->gameObject()->AddComponent<fe::Mask>();
             // The button now spans y from -460 to -340, wholly below the mask's lower edge at
             // -200.
             static_cast<fe::RectTransform*>(s.button->transform())->SetAnchoredPosition({0.0f, -400.0f});
         },
         "clipped by mask Holder", false},
        {"inside a mask", [](OneButton& s) { s.holder->gameObject()->AddComponent<fe::Mask>(); }, "ready",
         true},
        {"scaled to 0", [](OneButton& s) { s.button->transform()->SetLocalScale(glm::vec3(0.0f)); },
         "scaled to nothing", false},
        {"parent punched", [](OneButton& s) { fe::TweenPunchScale(s.holder, glm::vec3(0.1f), 1.0f); },
         "still animating (with Holder)", true},
        {"not interactable", [](OneButton& s) { s.button->SetInteractable(false); }, "not interactable",
         true},
        {"under an opaque fade that lets the pointer through",
         [](OneButton& s) {
             // Large enough for the whole 1080 by 1920 canvas. It takes no pointer hits, so the
             // button is refused purely because an alpha of 0.8 hides it.
             fe::Image* fade = s.Panel("Fade", s.TopCanvas(), {0.0f, 0.0f}, {2000.0f, 3000.0f});
             fade->SetRaycastTarget(false);
             fade->SetAlpha(0.8f);
         },
         "under Fade (alpha 0.80)", false},
        {"under a faint fade",
         [](OneButton& s) {
             // At alpha 0.2 the button shows through, but the panel still takes the pointer.
             s.Panel("Fade", s.TopCanvas(), {0.0f, 0.0f})->SetAlpha(0.2f);
         },
         "covered by Fade", true},
        {"under a later sibling",
         [](OneButton& s) {
             // Later siblings are drawn on top, and this panel has the button's exact size and
             // place.
             s.Panel("Sticker", s.holder, {0.0f, 0.0f});
         },
         "under Sticker (alpha 1.00)", false},
        {"over an earlier sibling",
         [](OneButton& s) {
             // Moved to the front of the sibling list, the panel is drawn first and ends up behind
             // the button.
             s.Panel("Backdrop", s.holder, {0.0f, 0.0f})->transform()->SetAsFirstSibling();
         },
         "ready", true},
        {"covered by an invisible catcher",
         [](OneButton& s) {
             // Zero alpha hides the image without stopping it from taking pointer hits.
             s.Panel("Catcher", s.TopCanvas(), {0.0f, 0.0f})->SetAlpha(0.0f);
         },
         "covered by Catcher", true},
        {"gone", [](OneButton& s) { s.button->gameObject()->SetName("Went"); }, "not found", false},
    };
    for (const Case& c : cases) {
        // Built anew for each case, as the setups change the scene and don't undo it.
        auto scene = std::make_unique<OneButton>();
        c.setup(*scene);
        // Long enough for the scene to settle, and short enough that the one-second punch on the
        // holder is still running.
        scene->StepFor(0.2f);
        WidgetState state = scene->Go();
        EXPECT_EQ(state.Reason(), c.reason) << c.name;
        EXPECT_EQ(state.Shown(), c.shown) << c.name;
    }
}

TEST(WidgetReadiness, ACoverOnlyMattersToAFinger) {
    OneButton scene;
    scene.Panel("Catcher", scene.TopCanvas(), {0.0f, 0.0f})->SetAlpha(0.0f);
    scene.Frame();
    // The last argument of Find says whether a pointer must reach the widget; with false, the
    // invisible catcher is ignored.
    EXPECT_TRUE(scene.Go(false).Ready());
    EXPECT_FALSE(scene.Go(true).Ready());
}

TEST(WidgetReadiness, WidgetsOfOneNameComeTopToBottomThenLeftToRight) {
    SetupWorld scene;
    // Created in an order that differs from the expected one, so creation order can't pass for the
    // sorted order.
    fe::Button* lowRight = scene.MakeButton("Tab", {200.0f, -300.0f});
    fe::Button* top = scene.MakeButton("Tab", {0.0f, 300.0f});
    fe::Button* lowLeft = scene.MakeButton("Tab", {-200.0f, -300.0f});
    fe::Button* hidden = scene.MakeButton("Tab", {0.0f, 600.0f});
    hidden->gameObject()->SetActive(false);
    scene.Frame();
    WidgetReadiness widgets(scene.world);
    auto all = widgets.FindAll("Tab");
    ASSERT_EQ(all.size(), 4u);
    // FindAll includes inactive widgets, and this one comes first because it is highest, at y =
    // 600.
    EXPECT_EQ(all[0], hidden->transform());
    EXPECT_EQ(all[1], top->transform());
    EXPECT_EQ(all[2], lowLeft->transform());
    EXPECT_EQ(all[3], lowRight->transform());
    // An index counts the active ones only.
    EXPECT_EQ(widgets.Find("Tab", 0, true).widget, top->transform());
    EXPECT_EQ(widgets.Find("Tab", 2, true).widget, lowRight->transform());
    // Indexes start at 0, so 3 is one past the last of the three active tabs; the message gives
    // that count.
    EXPECT_EQ(widgets.Find("Tab", 3, true).Reason(), "not found (3 in view)");
    EXPECT_EQ(widgets.Find("Tab", std::nullopt, true).widget, top->transform()) << "the first ready one";
}

TEST(WidgetReadiness, AnIndexCountsOnlyTheRowsInViewOfTheirList) {
    SetupWorld scene;
    // A list showing two of its three rows; the third is scrolled below the viewport.
    fe::RectTransform* list = scene.Rect("List", nullptr, {0.0f, 0.0f}, {400.0f, 300.0f});
    list->gameObject()->AddComponent<fe::Mask>();
    fe::Button* rows[3];
    // Rows are centred at y = 75, -75 and -225. At the height of 140 set below, the third spans
    // -295 to -155, outside the list's -150 to 150.
    for (int i = 0; i < 3; ++i)
        rows[i] = scene.MakeButton("Row", {0.0f, 75.0f - 150.0f * static_cast<float>(i)}, list);
    for (fe::Button* row : rows)
        static_cast<fe::RectTransform*>(row->transform())->SetSizeDelta({400.0f, 140.0f});
    scene.Frame();
    WidgetReadiness widgets(scene.world);
    EXPECT_EQ(widgets.FindAll("Row").size(), 3u);
    // FindAll returns every row of that name, while Indexed leaves out the one clipped by the
    // mask, and Find counts in the shorter list.
    EXPECT_EQ(widgets.Indexed("Row").size(), 2u);
    EXPECT_EQ(widgets.Find("Row", 1, true).widget, rows[1]->transform());
    EXPECT_EQ(widgets.Find("Row", 2, true).Reason(), "not found (2 in view)");
    // Scrolled up by a row, the second and third are the ones in view.
    list->SetAnchoredPosition({0.0f, 0.0f});
    // The list stays put and the rows move up by 150, to 225, 75 and -75. The first now spans 155
    // to 295, just above the list's top edge.
    for (int i = 0; i < 3; ++i)
        static_cast<fe::RectTransform*>(rows[i]->transform())
            ->SetAnchoredPosition({0.0f, 225.0f - 150.0f * static_cast<float>(i)});
    scene.Frame();
    // Index 0 has moved on to the second row: an index is a place among the rows in view, not a
    // fixed row.
    EXPECT_EQ(widgets.Find("Row", 0, true).widget, rows[1]->transform());
    EXPECT_EQ(widgets.Find("Row", 1, true).widget, rows[2]->transform());
}

} // namespace
