#pragma once
// The photo-mode screen of the gameplay scene: the shutter with its pulsing glow, the drag hint, the
// option tabs (background, filter, effect) and their panels, and the white flash. The shutter hides
// the controls and the order picture, captures what the camera sees, cuts it square for the results
// screen, flashes, stops the orbit and ends photo mode. Hidden and deaf to the pointer until photo
// mode starts, and again once the photo has been taken.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace fe {
class CanvasGroup;
class Image;
class ScreenCapture;
struct Sprite;
} // namespace fe

namespace frostova {

class UIPhotoMode : public fe::Component {
public:
    fe::Ref<fe::CanvasGroup> _canvasGroup;  // the whole screen
    fe::Ref<fe::GameObject> cameraUIHolder; // the controls, hidden when the shutter is pressed
    fe::Ref<fe::Image> flashImage;          // full screen, never takes the pointer
    fe::Ref<fe::Image> dragImage;           // the hint to drag the cake round
    fe::Ref<fe::Transform> buttonGlow;      // behind the shutter
    std::vector<fe::Ref<fe::GameObject>> photoOptionContainer; // one panel per tab, in tab order
    std::vector<fe::Ref<fe::GameObject>> photoOptionBG;        // each tab's highlight, same order
    bool isShown = false;
    fe::Ref<fe::ScreenCapture> screenCapture;

    void ShowPhotoModeUI();
    // Bound to the tab buttons with their index; ShowPhotoModeUI opens tab 0 itself, silently.
    void OnClickPhotoOptions(int index);
    // The first touch on the drag surface.
    void OnFirstTap();
    // Bound to the camera button.
    void OnClickCameraButton();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCaptured(std::shared_ptr<fe::Sprite> sprite);
    void HideDragHint();

    fe::Tween glowTween_, dragScaleTween_, dragColorTween_;
    bool shutterPressed_ = false; // one photo per shutter, even when two fingers land together
    bool photoTaken_ = false;
};

} // namespace frostova
