#pragma once
// Binds pointer events of one UI element to code without writing a component: subscribe to the
// event you need (`trigger->onDrag.Subscribe(this, &UIManager::OnDragPullUp)`).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace fe {

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    Event<const PointerEventData&> onPointerDown, onPointerUp, onPointerClick, onBeginDrag, onDrag, onEndDrag;

    void OnPointerDown(const PointerEventData& e) override { onPointerDown.Raise(e); }
    void OnPointerUp(const PointerEventData& e) override { onPointerUp.Raise(e); }
    void OnPointerClick(const PointerEventData& e) override { onPointerClick.Raise(e); }
    void OnBeginDrag(const PointerEventData& e) override { onBeginDrag.Raise(e); }
    void OnDrag(const PointerEventData& e) override { onDrag.Raise(e); }
    void OnEndDrag(const PointerEventData& e) override { onEndDrag.Raise(e); }
};

} // namespace fe
