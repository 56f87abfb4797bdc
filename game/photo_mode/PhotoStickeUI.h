#pragma once
// Lets a finger drag a screen-space picture around freely, with no bounds; its depth never changes.

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace frostova {

class PhotoStickeUI : public fe::Component,
                      public fe::IPointerDownHandler,
                      public fe::IDragHandler,
                      public fe::IPointerUpHandler {
public:
    void OnPointerDown(const fe::PointerEventData&) override {}
    void OnDrag(const fe::PointerEventData& event) override;
    void OnPointerUp(const fe::PointerEventData&) override {}
};

} // namespace frostova
