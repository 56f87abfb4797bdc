/*
 * Compile-time texts for analytics, plus a switch from ButtonName to its key. AnalyticsManager
 * takes its level event names from here and calls KeyOf for each enum button press.
 */
#pragma once
// The texts the analytics services see: level event names and the key of each reporting button.

#include "game/services/ButtonName.h"

#include <optional>
#include <string_view>

namespace frostova {

struct EventKeyData {
    // These go to Firebase unchanged as event names, so editing one makes later events count under
    // a different name.
    static constexpr std::string_view LevelStartKey = "level_start";
    static constexpr std::string_view LevelCompleteKey = "level_complete";
    static constexpr std::string_view LevelFaileKey = "level_fail";

    // Button keys are not event names: they travel as the data of a button_click event.
    static constexpr std::string_view SettingButtonKey = "setting";
    static constexpr std::string_view GalleryButtonKey = "gallery";
    static constexpr std::string_view PhotoShareCaptureKey = "photo_share_capture";
    static constexpr std::string_view PhotoShareGalleryKey = "photo_share_gallery";
    static constexpr std::string_view PhotoZoomGalleryKey = "photo_zoom_gallery";
    static constexpr std::string_view PhotoZoomReferenceKey = "photo_zoom_reference";
    static constexpr std::string_view PhotoModeBackgroundKey = "photo_mode_background";
    static constexpr std::string_view PhotoModeFilterKey = "photo_mode_filter";
    static constexpr std::string_view PhotoModeEffectKey = "photo_mode_effect";

    // None for a value that has no key.
    static constexpr std::optional<std::string_view> KeyOf(ButtonName button) {
        // There is no default case, so a new ButtonName needs both a constant above and a case
        // here before it has a key.
        switch (button) {
        case ButtonName::SETTING:
            return SettingButtonKey;
        case ButtonName::PHOTO_GALLERY:
            return GalleryButtonKey;
        case ButtonName::PHOTO_SHARE_CAPTURE:
            return PhotoShareCaptureKey;
        case ButtonName::PHOTO_SHARE_GALLERY:
            return PhotoShareGalleryKey;
        case ButtonName::PHOTO_ZOOM_GALLERY:
            return PhotoZoomGalleryKey;
        case ButtonName::PHOTO_ZOOM_REFERENCE:
            return PhotoZoomReferenceKey;
        case ButtonName::PHOTO_MODE_BACKGROUND:
            return PhotoModeBackgroundKey;
        case ButtonName::PHOTO_MODE_FILTER:
            return PhotoModeFilterKey;
        case ButtonName::PHOTO_MODE_EFFECT:
            return PhotoModeEffectKey;
        }
        // Reached by a value outside the enum, such as 9 cast to ButtonName; ButtonEvent then
        // skips Firebase.
        return std::nullopt;
    }
};

} // namespace frostova
