#pragma once
// What a gallery tile or the zoomed view reports when one of its buttons is pressed.

#include <functional>

namespace frostova {

class PhotoUI;

enum class PhotoClickType {
    NONE = 0,
    SHARE = 1,
    ZOOM_IN = 2,
    DOWNLOAD = 3,
    ZOOM_OUT = 4,
};

// One handler slot: setting it replaces the one before, so set-ups repeated on a reused tile never
// stack handlers.
using PhotoClickHandler = std::function<void(PhotoClickType, PhotoUI*)>;

} // namespace frostova
