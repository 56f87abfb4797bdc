#pragma once
// The photo-mode screen. For now only its shutter: the screen shows when photo mode starts, and the
// camera button ends photo mode at once (the tabs, the capture and the flash join it later).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace fe {
class CanvasGroup;
}

namespace frostova {

class UIPhotoMode : public fe::Component {
public:
    fe::Ref<fe::CanvasGroup> _canvasGroup;  // the whole screen
    fe::Ref<fe::GameObject> cameraUIHolder; // the controls, hidden when the shutter is pressed

    void ShowPhotoModeUI();
    // Bound to the camera button.
    void OnClickCameraButton();

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace frostova
