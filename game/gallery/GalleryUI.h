#pragma once
// The gallery screen: a scrolling list with a tile for every saved photo that has likes, its back
// button and the zoomed view. It opens and closes only through the photo store's gallery event, so
// other panels can hide themselves at the same moment. Tiles are kept and reused by list position.
// With no tile to show, a note says how the gallery fills.

#include "game/gallery/PhotoClickType.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace fe {
class Button;
class CanvasGroup;
class GameObject;
class ScrollRect;
} // namespace fe

namespace frostova {

class PhotoZoomUI;

class GalleryUI : public fe::Component {
public:
    fe::Prefab m_PhotoUiPrefab; // one tile
    fe::Ref<fe::ScrollRect> m_PhotoGalleryPanel;
    fe::Ref<fe::CanvasGroup> m_CanvasGroup;
    fe::Ref<fe::Button> m_BackButton;
    fe::Ref<PhotoZoomUI> m_PhotoZoomUI;
    fe::Ref<fe::GameObject> m_EmptyNote; // shown while no photo has a tile, so an empty list reads as one

    void PhotoGalleryShow(bool isActive);
    void SetupPhoto();
    PhotoUI* GetPhotoUI(int index);
    void PhotoClicked(PhotoClickType type, PhotoUI* tile);

    void OnBackClicked();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    PhotoClickHandler Handler();
    void HideZoomView();

    fe::Connection galleryActive_;
};

} // namespace frostova
