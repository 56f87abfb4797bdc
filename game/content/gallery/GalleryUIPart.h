#pragma once
// Builds the gallery screens on the common canvas: the gallery button's behaviour on the top bar's
// existing button, and the gallery screen (a pastel backdrop, the scrolling grid of tiles, a header
// with its back button, a note for an empty list, the zoomed view) hidden, just under the fade panel, so it
// opens over any scene and the fade still covers it.

#include "engine/core/WorldFwd.h"

namespace fe {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
} // namespace fe

namespace frostova {

class GalleryButton;
class GalleryUI;
class PhotoZoomUI;

class GalleryUIPart {
public:
    struct Built {
        GalleryButton* galleryButton = nullptr;
        GalleryUI* gallery = nullptr;
        fe::CanvasGroup* group = nullptr;
        fe::ScrollRect* list = nullptr;
        fe::GameObject* emptyNote = nullptr;
        fe::Button* backButton = nullptr;
        PhotoZoomUI* zoom = nullptr;
        fe::Button* zoomBackButton = nullptr;
        fe::Button* zoomShareButton = nullptr;
    };

    // `fade` is the common canvas's fade panel: the screen goes just below it.
    static Built Build(fe::World& world, fe::RectTransform& canvas, fe::GameObject& galleryButton,
                       fe::Transform& fade);
};

} // namespace frostova
