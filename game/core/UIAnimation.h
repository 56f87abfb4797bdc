#pragma once
// The press feedback of buttons and other UI objects: a short punch of scale (and optionally of
// rotation around z). On start-up it hooks itself to the click of a button on the same object.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace frostova {

class UIAnimation : public fe::Component {
public:
    bool autoAddEventToButton = true;
    bool customTransform = false;
    fe::Ref<fe::Transform> _transform; // punched instead of this object when customTransform is set
    float scaleMultiplier = 0.1f;      // of the current local scale
    float duration = 0.2f;
    bool punchRotation = false;
    float rotAmount = 15.0f; // degrees around z
    float rotDuration = 0.2f;
    fe::Tween punchTween;
    fe::Tween punchRotTween;

    void ScaleAnimation();

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace frostova
