#pragma once
// Where the gallery button sits on screen: the common scene builds it there, and a scene whose photo
// flies into the gallery marks the same spot on its own canvas.

#include "engine/ui/UiBuild.h"

namespace frostova::GalleryButtonSpot {

inline fe::ui::Placement Placement() {
    return {.anchor = fe::ui::Anchor::TopRight,
            .pivot = fe::ui::Anchor::CentreRight,
            .position = {-40.0f, -110.0f},
            .size = {150.0f, 150.0f}};
}

} // namespace frostova::GalleryButtonSpot
