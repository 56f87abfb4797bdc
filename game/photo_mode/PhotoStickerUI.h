#pragma once
// Lets a finger drag a screen-space picture around while it stays wholly on screen: a move that would
// push a corner off screen is not made, and the next move is measured from where the finger is then,
// so the element does not jump when the finger comes back.

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

#include <glm/vec2.hpp>

namespace fe {
class RectTransform;
}

namespace frostova {

class PhotoStickerUI : public fe::Component,
                       public fe::IBeginDragHandler,
                       public fe::IDragHandler,
                       public fe::IEndDragHandler {
public:
    glm::vec2 lastMousePosition{0.0f};

    void OnBeginDrag(const fe::PointerEventData& event) override;
    void OnDrag(const fe::PointerEventData& event) override;
    void OnEndDrag(const fe::PointerEventData& event) override;

    // All four corners inside the screen (minimum edges in, maximum edges out); on an overlay canvas
    // world units are screen pixels.
    bool IsRectTransformInsideSreen(const fe::RectTransform& rect) const;
};

} // namespace frostova
