#pragma once
// The first level's guide through photo mode: one pointing hand pops up over the background tab when
// photo mode opens, glides to the effect tab once a background control is used, then to the shutter
// once an effect control is used; the shutter stays hidden until the hand has reached it. On other
// levels it hides nothing and shows nothing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace fe {
class GameObject;
class Transform;
} // namespace fe

namespace frostova {

class TutorialManager : public fe::Component {
public:
    fe::Ref<fe::Transform> bgTabHand;     // the hand, for all three steps; starts over the background tab
    fe::Ref<fe::Transform> effectTabHand; // where the hand goes for the effect step
    fe::Ref<fe::Transform> captureHand;   // where the hand goes for the capture step
    fe::Ref<fe::GameObject> captureButton;
    bool shouldShowTutorial = false;
    bool bgShown = false;
    bool effectShown = false;

    void ShowBGTabHand();
    // Bound to the background tab and the swatches.
    void HideBGTabHand();
    void ShowEffectTabHand();
    // Bound to the effect tab and the effect buttons.
    void HideEffectTabHand();
    void ShowCaptureHand();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void MoveHandTo(const fe::Transform* marker, bool thenShowCapture);
    void ShowCaptureButton();

    fe::Tween moveTween_;
};

} // namespace frostova
