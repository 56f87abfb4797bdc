#pragma once
// Builds the settings drop-down in the top bar: a round settings button at the bar's left, and below
// it a rounded panel holding the sound and haptics toggles. The manager itself sits on an object of
// its own, active from the first frame, since the common scene hides the bar at start.

#include "engine/core/WorldFwd.h"

namespace fe {
class Button;
class Image;
class RectTransform;
} // namespace fe

namespace frostova {

class SettingsManager;

class SettingsManagerPart {
public:
    struct Built {
        SettingsManager* manager = nullptr;
        fe::Button* settingsButton = nullptr;
        fe::Button* soundToggle = nullptr;
        fe::Button* hapticToggle = nullptr;
        fe::RectTransform* panel = nullptr;
    };

    // `topBar` is the bar the button sits in.
    static Built Build(fe::World& world, fe::RectTransform& topBar);
};

} // namespace frostova
