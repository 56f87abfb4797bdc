/*
 * Subscribes to the Button on its own game object; a click plays the pop sound, opens the gallery
 * and reports the event, leaving out whichever service has no instance. Without a Button nothing
 * is subscribed.
 */
#include "game/gallery/GalleryButton.h"

#include "game/gallery/PhotoGalleryManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace frostova {

void GalleryButton::Start() {
    if (auto* button = gameObject()->GetComponent<fe::Button>())
        button->onClick.Subscribe(this, &GalleryButton::OnClick);
}

void GalleryButton::OnClick() {
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
    if (PhotoGalleryManager::Instance) PhotoGalleryManager::Instance->SetActive(true);
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->ButtonEvent(ButtonName::PHOTO_GALLERY);
}

} // namespace frostova
