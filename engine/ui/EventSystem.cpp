/*
 * Feeds pointer input to UI handlers as press, drag, release and click calls. A frame hook passes
 * each event to Process, which keeps one Pointer record per pointer id from press to release. Down
 * raycasts the canvases and picks the press and drag objects separately, Move decides when a drag
 * starts and may take the press away, and Up delivers the release, a possible click and the end of
 * the drag. Handlers can destroy objects, so targets are held as Ref and read again between calls.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace fe {

namespace {

// The first object from `from` up through its parents with an enabled handler of kind H.
template <class H>
GameObject* HandlerObject(GameObject* from) {
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->Parent()) {
        GameObject* object = t->gameObject();
        for (auto& c : object->Components())
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return object;
    }
    return nullptr;
}

// Every enabled handler of kind H on one object. A handler may destroy or disable things, so the
// list is taken first and each entry checked again before its call.
template <class H, class F>
void Execute(GameObject* object, F&& call) {
    if (!object || !object->IsAlive()) return;
    std::vector<Ref<Component>> targets;
    for (auto& c : object->Components())
        if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (auto& ref : targets)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) call(*dynamic_cast<H*>(c));
}

} // namespace

EventSystem::EventSystem(World& world) : world_(world) {
    // The hook captures this, so the destructor has to remove it.
    hook_ = world.AddFrameHook(FramePhase::Input, [this](float) {
        auto events = world_.Service<Input>().PointerEvents();
        for (const auto& e : events)
            Process(e);
    });
}

EventSystem::~EventSystem() {
    world_.RemoveFrameHook(hook_);
}

void EventSystem::AddCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void EventSystem::RemoveCanvas(Canvas* canvas) {
    std::erase(canvases_, canvas);
}

Graphic* EventSystem::Raycast(glm::vec2 point) {
    auto ordered = canvases_;
    // Highest sort order first; among equals the later one draws on top.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](Canvas* a, Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    // Walks the ascending order backwards, so the first canvas with a hit is the topmost one.
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        (*it)->Refresh();
        if (Graphic* hit = (*it)->Raycast(point)) return hit;
    }
    return nullptr;
}

void EventSystem::Process(const PointerEvent& event) {
    Pointer& p = pointers_[event.pointerId];
    p.data.pointerId = event.pointerId;
    p.data.delta = event.position - p.data.position;
    p.data.position = event.position;
    switch (event.kind) {
    case PointerEvent::Kind::Down:
        if (p.press || p.drag) Up(p); // a release we never saw
        // The pointer may have jumped here from an earlier contact, and that distance is not a
        // movement.
        p.data.delta = glm::vec2(0.0f);
        Down(p);
        break;
    case PointerEvent::Kind::Move:
        Move(p);
        break;
    case PointerEvent::Kind::Up:
        Up(p);
        // Forgets the pointer after its release, so a later press with the same id starts from a
        // fresh record.
        pointers_.erase(event.pointerId);
        break;
    }
}

void EventSystem::Down(Pointer& p) {
    Graphic* hit = Raycast(p.data.position);
    GameObject* over = hit ? hit->gameObject() : nullptr;
    p.enter = over;
    p.data.pointerEnter = over;
    p.data.pressPosition = p.data.position;
    p.data.dragging = false;
    GameObject* press = HandlerObject<IPointerDownHandler>(over);
    if (press) {
        // Filled in before the call so the handler already sees itself as the pressed object.
        p.data.pointerPress = press;
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
    } else {
        // Without a down handler the nearest click handler takes the press, so objects that only
        // handle clicks still get them.
        press = HandlerObject<IPointerClickHandler>(over);
    }
    p.press = press;
    // Looked up apart from the press: for a button inside a draggable panel, the button takes the
    // press and the panel the drag.
    p.drag = HandlerObject<IDragHandler>(over);
    p.eligibleForClick = true;
    p.data.pointerPress = p.press.Get();
    p.data.pointerDrag = p.drag.Get();
}

void EventSystem::Move(Pointer& p) {
    if (!p.press && !p.drag) return; // hovering: nothing in this game listens
    Graphic* hit = Raycast(p.data.position);
    p.enter = hit ? hit->gameObject() : nullptr;
    p.data.pointerEnter = p.enter.Get();
    p.data.pointerPress = p.press.Get();
    p.data.pointerDrag = p.drag.Get();
    GameObject* drag = p.drag.Get();
    if (!drag) return;
    // Measured from the press point, not the last move, so slow movement adds up: at threshold 10,
    // going from (100, 100) to (106, 108) is exactly 10 and starts the drag.
    if (!p.data.dragging && glm::length(p.data.position - p.data.pressPosition) >= dragThreshold_) {
        p.data.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
    }
    if (!p.data.dragging) return;
    if (p.press && p.press.Get() != drag) {
        // The drag took over: the pressed object is released without a click.
        GameObject* press = p.press.Get();
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
        p.eligibleForClick = false;
        p.press = nullptr;
        p.data.pointerPress = nullptr;
    }
    // Read again because the begin-drag and up handlers above may have destroyed the object;
    // Execute ignores null.
    Execute<IDragHandler>(p.drag.Get(), [&](IDragHandler& h) { h.OnDrag(p.data); });
}

void EventSystem::Up(Pointer& p) {
    Graphic* hit = Raycast(p.data.position);
    GameObject* over = hit ? hit->gameObject() : nullptr;
    p.data.pointerEnter = over;
    p.data.pointerPress = p.press.Get();
    p.data.pointerDrag = p.drag.Get();
    if (GameObject* press = p.press.Get()) {
        // The release goes to the pressed object wherever the pointer is now; only the click
        // depends on what lies under it.
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
        if (p.eligibleForClick && HandlerObject<IPointerClickHandler>(over) == press)
            Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
    }
    // A press that never passed the threshold had no begin call, so it gets no end call.
    if (GameObject* drag = p.drag.Get(); drag && p.data.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
    p.press = nullptr;
    p.drag = nullptr;
    p.data.dragging = false;
    p.data.pointerPress = p.data.pointerDrag = nullptr;
}

} // namespace fe
