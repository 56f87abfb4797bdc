#pragma once
// Builds the first level's tutorial into photo mode's controls, over the tabs and the shutter: the
// pointing hand (`TutorialHand`, its pivot at the fingertip, hidden) over the background tab, and the
// two points it glides to, over the effect tab and the shutter. Binds the background tab and every
// swatch to the first step's end, the effect tab and every effect button to the second's. In the
// controls, the hand goes when the shutter hides them.

#include "game/content/photo_mode/UIPhotoModePart.h"

#include "engine/core/WorldFwd.h"

namespace fe {
class RectTransform;
} // namespace fe

namespace frostova {

class BackgroundColorManager;
class PhotoModeEffectManager;
class TutorialManager;

class TutorialManagerPart {
public:
    struct Built {
        TutorialManager* manager = nullptr;
        fe::RectTransform* hand = nullptr;
        fe::RectTransform* effectPoint = nullptr;
        fe::RectTransform* capturePoint = nullptr;
    };

    static Built Build(fe::World& world, const UIPhotoModePart::Built& photo,
                       BackgroundColorManager& background, PhotoModeEffectManager& effects);
};

} // namespace frostova
