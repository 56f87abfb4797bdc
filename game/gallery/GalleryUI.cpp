/*
 * Shows the stored photos as tiles in a scroll panel and routes the clicks on them. The manager's
 * active event reaches PhotoGalleryShow, which toggles the canvas group and, on opening, refills
 * the panel through SetupPhoto. Each shown tile gets a handler leading to PhotoClicked, which
 * shares the photo or opens or closes the zoom view.
 */
#include "game/gallery/GalleryUI.h"

#include "game/gallery/PhotoGalleryManager.h"
#include "game/gallery/PhotoUI.h"
#include "game/gallery/PhotoZoomUI.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace frostova {

void GalleryUI::Start() {
    if (PhotoGalleryManager* store = PhotoGalleryManager::Instance)
        galleryActive_ = store->OnPhotoGalleryActive.Subscribe(this, &GalleryUI::PhotoGalleryShow);
    if (m_BackButton) m_BackButton->onClick.Subscribe(this, &GalleryUI::OnBackClicked);
    HideZoomView();
    SetupPhoto();
}

void GalleryUI::OnDestroy() {
    if (PhotoGalleryManager* store = PhotoGalleryManager::Instance)
        store->OnPhotoGalleryActive.Unsubscribe(galleryActive_);
    // Clear drops every listener on the back button, not only this one.
    if (m_BackButton) m_BackButton->onClick.Clear();
}

void GalleryUI::OnBackClicked() {
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
    // Asks the manager to close; PhotoGalleryShow does the hiding when the active event comes in.
    if (PhotoGalleryManager::Instance) PhotoGalleryManager::Instance->SetActive(false);
}

void GalleryUI::HideZoomView() {
    if (m_PhotoZoomUI) m_PhotoZoomUI->gameObject()->SetActive(false);
}

void GalleryUI::PhotoGalleryShow(bool isActive) {
    HideZoomView();
    // Hidden by alpha with the object left active; raycasts go off too, so the unseen panel does
    // not block what lies under it.
    if (m_CanvasGroup) {
        m_CanvasGroup->SetInteractable(isActive);
        m_CanvasGroup->SetBlocksRaycasts(isActive);
        m_CanvasGroup->SetAlpha(isActive ? 1.0f : 0.0f);
    }
    if (isActive) SetupPhoto();
}

void GalleryUI::SetupPhoto() {
    PhotoGalleryManager* store = PhotoGalleryManager::Instance;
    fe::RectTransform* content = m_PhotoGalleryPanel ? m_PhotoGalleryPanel->Content() : nullptr;
    if (!store || !content) return;
    std::vector<PhotoData> photos = store->LoadPhotoData();
    // Old tiles are switched off, not destroyed, and GetPhotoUI reuses them; those without a photo
    // this time stay hidden.
    for (fe::Transform* child : content->Children())
        child->gameObject()->SetActive(false);
    bool anyShown = false;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        const PhotoData& photo = photos[i];
        if (photo.PhotoPath.empty() || photo.Likes <= 0) continue;
        // The index counts skipped photos too. In an empty panel with photo 0 skipped, photo 1
        // becomes child 0 and photo 2 child 1; on the next pass photo 1 takes child 1 and photo 2
        // gets a new tile.
        PhotoUI* tile = GetPhotoUI(static_cast<int>(i));
        if (!tile) continue;
        tile->SetLikes(photo.Likes);
        tile->SetPhotoId(photo.PhotoId);
        tile->SetPhotoUrl(photo.PhotoPath);
        tile->gameObject()->SetActive(true);
        tile->OnPhotoClicked = Handler();
        anyShown = true;
    }
    if (m_EmptyNote) m_EmptyNote->SetActive(!anyShown);
}

// Null without a panel, when a new tile is needed but there is no prefab, or when the child has no
// PhotoUI; SetupPhoto then skips the photo.
PhotoUI* GalleryUI::GetPhotoUI(int index) {
    fe::RectTransform* content = m_PhotoGalleryPanel ? m_PhotoGalleryPanel->Content() : nullptr;
    if (!content) return nullptr;
    const auto& children = content->Children();
    if (static_cast<int>(children.size()) > index)
        return children[static_cast<std::size_t>(index)]->gameObject()->GetComponent<PhotoUI>();
    if (!m_PhotoUiPrefab) return nullptr;
    fe::GameObject* tile = gameObject()->OwnerWorld().Instantiate(m_PhotoUiPrefab, content);
    tile->transform()->SetLocalPosition(glm::vec3(0.0f));
    tile->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return tile->GetComponent<PhotoUI>();
}

PhotoClickHandler GalleryUI::Handler() {
    // The reference is tested on each call, so a handler run after this panel is gone does
    // nothing.
    fe::Ref<GalleryUI> self = this;
    return [self](PhotoClickType type, PhotoUI* tile) {
        if (self) self->PhotoClicked(type, tile);
    };
}

void GalleryUI::PhotoClicked(PhotoClickType type, PhotoUI* tile) {
    AnalyticsManager* analytics = AnalyticsManager::Instance;
    switch (type) {
    case PhotoClickType::SHARE:
        if (tile && PhotoGalleryManager::Instance) PhotoGalleryManager::Instance->SharePhoto(tile->PhotoId());
        if (analytics) analytics->ButtonEvent(ButtonName::PHOTO_SHARE_GALLERY);
        break;
    case PhotoClickType::ZOOM_IN:
        if (m_PhotoZoomUI) m_PhotoZoomUI->Show(tile, Handler());
        if (analytics) analytics->ButtonEvent(ButtonName::PHOTO_ZOOM_GALLERY);
        break;
    case PhotoClickType::ZOOM_OUT:
        if (m_PhotoZoomUI) m_PhotoZoomUI->Hide();
        break;
    case PhotoClickType::DOWNLOAD:
    case PhotoClickType::NONE:
        break;
    }
}

} // namespace frostova
