#pragma once
// Builds the photo-mode screen on the gameplay canvas, all of it below the square the photo keeps:
// the drag surface under everything ("PhotoDragSurface"), the drag hint, and in the controls' holder a
// card with the three tabs (`PhotoTab0` Background, `PhotoTab1` Filter, `PhotoTab2` Effect, each with
// its pink highlight) over their option panels, the round shutter (`CameraButton`) with its glow, and
// over all the white flash. The screen carries the screen capture that takes the photo. The option rows
// are built into `panels` by their own parts.

#include "engine/core/WorldFwd.h"

#include <array>

namespace fe {
class Button;
class RectTransform;
class ScreenCapture;
} // namespace fe

namespace frostova {

class UIPhotoMode;

class UIPhotoModePart {
public:
    static constexpr int TabCount = 3;

    struct Built {
        UIPhotoMode* screen = nullptr;
        fe::ScreenCapture* capture = nullptr;
        fe::Button* cameraButton = nullptr;
        std::array<fe::Button*, TabCount> tabs{};
        std::array<fe::RectTransform*, TabCount> panels{}; // background, filter, effect
        fe::RectTransform* dragSurface = nullptr;
        fe::RectTransform* controls = nullptr; // hidden when the shutter is pressed
    };

    static Built Build(fe::World& world, fe::RectTransform& canvas);
};

} // namespace frostova
