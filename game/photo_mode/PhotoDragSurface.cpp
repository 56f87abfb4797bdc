/*
 * Passes presses and drags on to the camera manager and reports the first press to the photo
 * screen.
 */
#include "game/photo_mode/PhotoDragSurface.h"

#include "game/gameplay_ui/CameraManager.h"
#include "game/photo_mode/UIPhotoMode.h"

namespace frostova {

void PhotoDragSurface::OnPointerDown(const fe::PointerEventData&) {
    // Never reset, so OnFirstTap is called at most once.
    if (!touched_) {
        touched_ = true;
        if (screen) screen->OnFirstTap();
    }
    if (CameraManager::instance) CameraManager::instance->OnPointerDown();
}

void PhotoDragSurface::OnDrag(const fe::PointerEventData&) {
    if (CameraManager::instance) CameraManager::instance->OnDrag();
}

} // namespace frostova
