/*
 * Feeds pointer events to the event system and checks which object receives them and in what
 * order. Boxes are placed by their offset from the centre of a 1080 x 1920 screen, so offset
 * (-300, 0) puts a box's middle at pixel (240, 960). Recorders on those boxes append to one shared
 * log, which lets a test compare the order across several objects. Events go in through Pointer or
 * Tap, and after Pointer calls a Frame has to run before the results are read.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"

#include <string>
#include <vector>

using namespace fe;
using uitest::UiFixture;
using Kind = fe::PointerEvent::Kind;

namespace {

// Writes "name:event" for every pointer event its object receives.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Keeps a reference to the caller's log, so that log must outlive the delivery of events to
    // this object.
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    // Copies of the drag events, since the log keeps names only and the tests also check deltas
    // and positions.
    std::vector<PointerEventData> drags;
    void OnPointerDown(const PointerEventData&) override { log_.push_back(name_ + ":down"); }
    void OnPointerUp(const PointerEventData&) override { log_.push_back(name_ + ":up"); }
    void OnPointerClick(const PointerEventData&) override { log_.push_back(name_ + ":click"); }
    void OnBeginDrag(const PointerEventData&) override { log_.push_back(name_ + ":begin"); }
    void OnDrag(const PointerEventData& e) override {
        log_.push_back(name_ + ":drag");
        drags.push_back(e);
    }
    void OnEndDrag(const PointerEventData&) override { log_.push_back(name_ + ":end"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class EventRouting : public UiFixture {
public:
    std::vector<std::string> log;
    // The image gives the pointer something to hit, and the recorder sits on the same object so
    // the hit needs no climb to a parent.
    Recorder* Target(const std::string& name, Transform* parent, glm::vec2 pos, glm::vec2 size) {
        Image* image = Box(name, parent, pos, size);
        return image->gameObject()->AddComponent<Recorder>(log, name);
    }
    using Log = std::vector<std::string>;
};

TEST_F(EventRouting, TopmostTargetWinsAndBlockedGroupsAreSkipped) {
    Target("below", nullptr, {0, 0}, {400, 400});
    RectTransform* panel = Rect("panel", root, {0, 0}, {400, 400});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    Recorder* above = Target("above", panel, {0, 0}, {200, 200});
    glm::vec2 centre{540, 960};

    Tap(centre);
    EXPECT_EQ(log, (Log{"above:down", "above:up", "above:click"}));

    log.clear();
    group->SetBlocksRaycasts(false); // the panel lets the pointer through to what lies below
    Tap(centre);
    EXPECT_EQ(log, (Log{"below:down", "below:up", "below:click"}));

    log.clear();
    // Blocking is switched back on first, so only the image's own raycast flag can explain why the
    // tap falls through this time.
    group->SetBlocksRaycasts(true);
    above->gameObject()->GetComponent<Image>()->SetRaycastTarget(false);
    Tap(centre);
    EXPECT_EQ(log, (Log{"below:down", "below:up", "below:click"}));

    log.clear();
    // The boxes span 340 to 740 across and 760 to 1160 up, so this point misses them all.
    Tap({100, 100}); // empty screen
    EXPECT_TRUE(log.empty());
}

TEST_F(EventRouting, NestedGroupsBlockFromAnyLevelUnlessIgnored) {
    Target("below", nullptr, {0, 0}, {400, 400});
    RectTransform* outer = Rect("outer", root, {0, 0}, {400, 400});
    auto* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* inner = Rect("inner", outer, {0, 0}, {400, 400});
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    Target("top", inner, {0, 0}, {100, 100});

    // The inner group still blocks by its own setting, yet one non-blocking group further up is
    // enough to let the tap through.
    outerGroup->SetBlocksRaycasts(false);
    Tap({540, 960});
    EXPECT_EQ(log.front(), "below:down");

    log.clear();
    // Ignoring the parents cuts the inner group off from the outer one, so its own unchanged
    // setting counts again and "top" is hit.
    innerGroup->SetIgnoreParentGroups(true);
    Tap({540, 960});
    EXPECT_EQ(log.front(), "top:down");
}

TEST_F(EventRouting, ClickNeedsPressAndReleaseOnTheSameObject) {
    Target("a", nullptr, {-200, 0}, {200, 200});
    Target("b", nullptr, {200, 0}, {200, 200});
    // The pointer travels 400 pixels from a to b. With a smaller threshold that would start a
    // drag, and drag entries would join the log.
    EventSystem::Current().SetDragThreshold(10000); // no drag in this test
    Pointer(Kind::Down, {340, 960});
    Pointer(Kind::Move, {740, 960});
    Pointer(Kind::Up, {740, 960});
    Frame();
    EXPECT_EQ(log, (Log{"a:down", "a:up"}));
}

// The label is the topmost image under the pointer but handles no events, so press, release and
// click climb to the button, its parent.
TEST_F(EventRouting, EventsBubbleToTheNearestHandlerAbove) {
    Recorder* button = Target("button", nullptr, {0, 0}, {300, 120});
    Image* label = Box("label", button->transform(), {0, 0}, {200, 60});
    (void)label;
    Tap({540, 960});
    EXPECT_EQ(log, (Log{"button:down", "button:up", "button:click"}));
}

TEST_F(EventRouting, DragsGoToThePressedObjectWithPixelDeltas) {
    Recorder* sticker = Target("sticker", nullptr, {0, 0}, {100, 100});
    Target("other", nullptr, {300, 0}, {200, 200});
    Pointer(Kind::Down, {540, 960});
    Pointer(Kind::Move, {545, 960}); // under the threshold: no drag yet
    Frame();
    EXPECT_EQ(log, (Log{"sticker:down"}));
    // Now (20, 20) away from the press, which is enough to begin the drag. Begin and the first
    // drag both come from this one move.
    Pointer(Kind::Move, {560, 980});
    Pointer(Kind::Move, {840, 990}); // far outside the sticker, over "other"
    Frame();
    Pointer(Kind::Up, {840, 990});
    Frame();
    // The drag stays with the sticker; releasing over another object is no click.
    EXPECT_EQ(log, (Log{"sticker:down", "sticker:begin", "sticker:drag", "sticker:drag", "sticker:up",
                        "sticker:end"}));
    ASSERT_EQ(sticker->drags.size(), 2u);
    // Measured from the previous pointer position (545, 960), not from the press at (540, 960), so
    // the move made under the threshold is not added in.
    EXPECT_EQ(sticker->drags[0].delta, glm::vec2(15, 20));
    EXPECT_EQ(sticker->drags[1].delta, glm::vec2(280, 10));
    EXPECT_EQ(sticker->drags[1].position, glm::vec2(840, 990));
    EXPECT_EQ(sticker->drags[1].pressPosition, glm::vec2(540, 960));
}

// Press and drag look for their handlers separately: the button handles the press but not the
// drag, so the drag climbs on to the list. Once the drag begins, the button loses its press and
// the release gives no click.
TEST_F(EventRouting, ADragTakenByAParentCancelsTheChildsClick) {
    Recorder* list = Target("list", nullptr, {0, 0}, {600, 600});
    Image* cell = Box("cell", list->transform(), {0, 0}, {200, 200});
    auto* button = cell->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    // The button takes the press, the list (its parent) the drag.
    Pointer(Kind::Down, {540, 960});
    // Moves 40 pixels, past the drag threshold but still inside the cell, which reaches up to
    // 1060. The missing click is therefore due to the drag and not to a release outside the
    // button.
    Pointer(Kind::Move, {540, 1000});
    Pointer(Kind::Up, {540, 1000});
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(log, (Log{"list:begin", "list:drag", "list:end"}));

    // The cancellation ends with its gesture, so a plain tap clicks again.
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRouting, ButtonsHonourInteractableGroupsAndListenerChanges) {
    Image* image = Box("button", nullptr, {0, 0}, {300, 120});
    auto* button = image->gameObject()->AddComponent<Button>();
    auto* group = root->gameObject()->AddComponent<CanvasGroup>();
    int a = 0, b = 0;
    // The returned connection names this one subscription, so it can be removed later without
    // touching the other.
    Connection first = button->onClick.Subscribe([&] { ++a; });
    button->onClick.Subscribe([&] { ++b; });
    Tap({540, 960});
    EXPECT_EQ(a + b, 2);

    button->onClick.Unsubscribe(first);
    Tap({540, 960});
    // a stayed at 1 after its listener was removed, while b went on to 2. Together with the sum of
    // 2 above, this shows that each listener ran once on the first tap.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);

    button->onClick.Clear();
    Tap({540, 960});
    EXPECT_EQ(b, 2);

    // A fresh listener is needed after Clear. Without one, the unchanged count below would prove
    // nothing about the group.
    button->onClick.Subscribe([&] { ++a; });
    group->SetInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(a, 1);
    Frame();
    EXPECT_LT(image->Tint().a, 1.0f); // dimmed while not interactable

    group->SetInteractable(true);
    Pointer(Kind::Down, {540, 960});
    Frame();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_LT(image->Tint().r, 1.0f);        // pressed tint
    EXPECT_EQ(image->Color(), glm::vec4(1)); // the game's own colour is untouched
    Pointer(Kind::Up, {540, 960});
    // The release restores the full tint and also completes the click, which takes a from 1 to 2.
    Frame();
    EXPECT_EQ(image->Tint(), glm::vec4(1));
    EXPECT_EQ(a, 2);
}

// The last argument of Pointer tells the fingers apart. Their events interleave within one frame,
// and each release must find the press made by the same finger, or a click would be lost or land
// on the wrong box.
TEST_F(EventRouting, TwoFingersPressTwoTargetsIndependently) {
    Target("left", nullptr, {-300, 0}, {200, 200});
    Target("right", nullptr, {300, 0}, {200, 200});
    Pointer(Kind::Down, {240, 960}, 1);
    Pointer(Kind::Down, {840, 960}, 2);
    Pointer(Kind::Up, {240, 960}, 1);
    Pointer(Kind::Up, {840, 960}, 2);
    Frame();
    EXPECT_EQ(log, (Log{"left:down", "right:down", "left:up", "left:click", "right:up", "right:click"}));
}

// Both boxes cover the centre but belong to different canvases, so the choice falls to the
// canvases' sort order.
TEST_F(EventRouting, HigherSortOrderCanvasTakesThePointer) {
    Target("low", nullptr, {0, 0}, {400, 400});
    auto* overlay = world.CreateObject<RectTransform>("Overlay")->AddComponent<Canvas>();
    overlay->SetSortOrder(10);
    Target("high", overlay->transform(), {0, 0}, {400, 400});
    Tap({540, 960});
    EXPECT_EQ(log.front(), "high:down");
}

TEST_F(EventRouting, TriggersBindEventsInCode) {
    Image* image = Box("pull", nullptr, {0, 0}, {200, 200});
    auto* trigger = image->gameObject()->AddComponent<EventTrigger>();
    std::vector<glm::vec2> downs, drags;
    trigger->onPointerDown.Subscribe([&](const PointerEventData& e) { downs.push_back(e.position); });
    trigger->onDrag.Subscribe([&](const PointerEventData& e) { drags.push_back(e.position); });
    Pointer(Kind::Down, {540, 960});
    // One 40 pixel move both begins the drag and delivers its first drag event, so a single entry
    // is expected.
    Pointer(Kind::Move, {540, 1000});
    Frame();
    EXPECT_EQ(downs, (std::vector<glm::vec2>{{540, 960}}));
    EXPECT_EQ(drags, (std::vector<glm::vec2>{{540, 1000}}));
}

// The object goes away while its own handler is running and the finger is still down. The rest of
// the gesture must find no receiver.
TEST_F(EventRouting, AHandlerThatDestroysItsObjectEndsTheGestureSafely) {
    Image* image = Box("pull", nullptr, {0, 0}, {200, 200});
    auto* trigger = image->gameObject()->AddComponent<EventTrigger>();
    int drags = 0;
    // The captured image pointer is good for the first call only, so a second call would touch a
    // destroyed object as well as raise the count.
    trigger->onDrag.Subscribe([&](const PointerEventData&) {
        ++drags;
        fe::Destroy(image->gameObject());
    });
    Pointer(Kind::Down, {540, 960});
    Pointer(Kind::Move, {540, 1000});
    Frame();
    // Continues the same press after a frame has passed since the destruction. Neither this move
    // nor the release may reach the handler again.
    Pointer(Kind::Move, {540, 1100});
    Pointer(Kind::Up, {540, 1100});
    Frame();
    EXPECT_EQ(drags, 1);
}

} // namespace
