/*
 * Moves its element by each event's own delta, so nothing has to be remembered between one drag
 * event and the next.
 */
#include "game/photo_mode/PhotoStickeUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace frostova {

void PhotoStickeUI::OnDrag(const fe::PointerEventData& event) {
    fe::Log::Info("OnDrag  : ({:.1f}, {:.1f})", event.delta.x, event.delta.y);
    transform()->SetPosition(transform()->Position() + glm::vec3(event.delta.x, event.delta.y, 0.0f));
}

} // namespace frostova
