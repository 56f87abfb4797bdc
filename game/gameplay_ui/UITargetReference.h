#pragma once
// The gameplay screen's small panel that shows the order while the player decorates. The first
// picture it is given flies the shop's order thumbnail into its slot; a tap on the picture zooms it
// up over a dim backdrop and another tap (picture, backdrop or close button) puts it back. It hides
// for the photo and turns invisible while the gallery is open.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

#include <optional>
#include <string>

namespace fe {
class Button;
class CanvasGroup;
class Image;
class Transform;
} // namespace fe

namespace frostova {

class UITargetReference : public fe::Component {
public:
    static constexpr float zoomScale = 7.5f;

    fe::Ref<fe::Image> m_Background; // the dim backdrop, inside this panel so that hiding it hides both
    fe::Ref<fe::Image> m_ReferenceBackground;
    fe::Ref<fe::CanvasGroup> m_ReferenceCanvasGroup;
    fe::Ref<fe::Image> m_ReferenceMask; // on the object of the mask that clips the picture
    fe::Ref<fe::Image> m_ReferenceImage;
    fe::Ref<fe::Button> m_ImageButton;
    fe::Ref<fe::Button> m_CloseButton;
    fe::Ref<fe::Button> m_bgButton;
    fe::Ref<fe::Transform> m_ZoomTransform;
    bool isZoom = false;
    bool isSetup = false; // the thumbnail flight has been done

    // The order picture's name in the sprite library; none hides the panel.
    void SetReference(std::optional<std::string> sprite);
    void Zoom();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PhotoGalleryActive(bool isActive);
    void SetupUI();
    void OnFlightLanded();
    void ZoomIn();
    void ZoomOut();
    void ClipPicture(bool clipped);
    void TakeInput(bool takes);

    fe::Connection targetReference_;
    fe::Connection galleryActive_;
    fe::Sequence flight_;
    fe::Ref<fe::Transform> flownFrame_;
};

} // namespace frostova
