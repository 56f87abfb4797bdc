#pragma once
// Interfaces a component implements to receive pointer events from the event system. Events go to
// the first object, from the graphic under the pointer up through its parents, with a handler.

#include "engine/ui/PointerEventData.h"

namespace fe {

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

} // namespace fe
