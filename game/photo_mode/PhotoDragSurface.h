#pragma once
// The full-screen surface under the photo-mode controls: its first touch takes the drag hint away,
// and every press and drag on it turns the camera round the cake.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace frostova {

class UIPhotoMode;

class PhotoDragSurface : public fe::Component, public fe::IPointerDownHandler, public fe::IDragHandler {
public:
    fe::Ref<UIPhotoMode> screen;

    void OnPointerDown(const fe::PointerEventData& event) override;
    void OnDrag(const fe::PointerEventData& event) override;

private:
    bool touched_ = false;
};

} // namespace frostova
