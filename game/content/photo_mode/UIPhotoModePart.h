#pragma once
// Builds the photo-mode screen on the gameplay canvas: for now its canvas group and, in its controls'
// holder, the round camera button bound to UIPhotoMode::OnClickCameraButton.

#include "engine/core/World.h"

namespace fe {
class Button;
class RectTransform;
} // namespace fe

namespace frostova {

class UIPhotoMode;

class UIPhotoModePart {
public:
    struct Built {
        UIPhotoMode* screen = nullptr;
        fe::Button* cameraButton = nullptr;
    };

    static Built Build(fe::World& world, fe::RectTransform& canvas);
};

} // namespace frostova
