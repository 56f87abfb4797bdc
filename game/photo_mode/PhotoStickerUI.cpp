/*
 * Drags an element by the difference between the current pointer position and the last one stored.
 * OnBeginDrag has to store the starting point first, or the first move would be measured from an
 * old position.
 */
#include "game/photo_mode/PhotoStickerUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace frostova {

void PhotoStickerUI::OnBeginDrag(const fe::PointerEventData& event) {
    fe::Log::Info("Begin Drag");
    lastMousePosition = event.position;
}

void PhotoStickerUI::OnDrag(const fe::PointerEventData& event) {
    glm::vec2 d = event.position - lastMousePosition;
    fe::Transform* t = transform();
    glm::vec3 before = t->Position();
    // The move is made first and undone if it fails, because the check reads the corners from the
    // transform itself.
    t->SetPosition(before + glm::vec3(d.x, d.y, 0.0f));
    auto* rect = dynamic_cast<fe::RectTransform*>(t);
    if (rect && !IsRectTransformInsideSreen(*rect)) t->SetPosition(before);
    lastMousePosition = event.position;
}

void PhotoStickerUI::OnEndDrag(const fe::PointerEventData&) {
    fe::Log::Info("End Drag");
}

bool PhotoStickerUI::IsRectTransformInsideSreen(const fe::RectTransform& rect) const {
    glm::vec2 screen = gameObject()->OwnerWorld().Service<fe::Input>().ScreenSize();
    // On a screen 1080 wide, x = 0 is inside and x = 1080 is already outside.
    for (const glm::vec3& corner : rect.WorldCorners())
        if (corner.x < 0.0f || corner.y < 0.0f || corner.x >= screen.x || corner.y >= screen.y) return false;
    return true;
}

} // namespace frostova
