#pragma once
// Builds the settings drop-down in the top bar: a round settings button at the bar's left, and below
// it a rounded panel holding the sound, haptics and motion toggles and the reset-progress button, whose
// confirmation is a card over the whole canvas. The manager itself sits on an object of
// its own, active from the first frame, since the common scene hides the bar at start.

#include "engine/core/WorldFwd.h"

namespace fe {
class Button;
class Image;
class RectTransform;
} // namespace fe

namespace frostova {

class ProgressReset;
class SettingsManager;

class SettingsManagerPart {
public:
    struct Built {
        SettingsManager* manager = nullptr;
        fe::Button* settingsButton = nullptr;
        fe::Button* soundToggle = nullptr;
        fe::Button* hapticToggle = nullptr;
        fe::Button* motionToggle = nullptr;
        fe::Button* resetButton = nullptr;
        fe::RectTransform* panel = nullptr;
        ProgressReset* reset = nullptr;
        fe::Button* resetConfirm = nullptr;
        fe::Button* resetCancel = nullptr;
    };

    // `topBar` is the bar the button sits in, `canvas` holds the reset confirmation.
    static Built Build(fe::World& world, fe::RectTransform& topBar, fe::RectTransform& canvas);
};

} // namespace frostova
