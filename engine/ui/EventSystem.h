#pragma once
// Turns the frame's pointer input into UI events, in the world's input phase. A press goes to the
// topmost raycast-target graphic (over all canvases, highest sort order first) whose canvas groups
// let the pointer through; up and click follow the press, a click needs the release over the same
// object, and drags (after a small threshold) go to the object that took them.

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"

#include <glm/vec2.hpp>

#include <map>
#include <vector>

namespace fe {

class Canvas;
class Graphic;
struct PointerEvent;

class EventSystem : public WorldService {
public:
    explicit EventSystem(World& world);
    ~EventSystem() override;
    static EventSystem& Current() { return World::Current().Service<EventSystem>(); }

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);

    // Pixels a pressed pointer must move before a drag begins.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // The topmost graphic accepting the pointer at a screen point; null over empty screen.
    Graphic* Raycast(glm::vec2 screenPoint);
    bool IsPointerOverUi(glm::vec2 screenPoint) { return Raycast(screenPoint) != nullptr; }
    // Handles one pointer event now (the input phase feeds the frame's events through here).
    void Process(const PointerEvent& event);

private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> press, drag, enter;
        bool eligibleForClick = false;
    };
    void Down(Pointer& p);
    void Move(Pointer& p);
    void Up(Pointer& p);

    World& world_;
    int hook_ = 0;
    float dragThreshold_ = 10.0f;
    std::vector<Canvas*> canvases_;
    std::map<int, Pointer> pointers_;
};

} // namespace fe
