#pragma once
// The buttons that report themselves to analytics; each one's event key is in EventKeyData.

namespace frostova {

enum class ButtonName {
    SETTING = 0,
    PHOTO_GALLERY = 1,
    PHOTO_SHARE_CAPTURE = 2,
    PHOTO_SHARE_GALLERY = 3,
    PHOTO_ZOOM_GALLERY = 4,
    PHOTO_ZOOM_REFERENCE = 5,
    PHOTO_MODE_BACKGROUND = 6,
    PHOTO_MODE_FILTER = 7,
    PHOTO_MODE_EFFECT = 8,
};

} // namespace frostova
