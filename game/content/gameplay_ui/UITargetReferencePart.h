#pragma once
// Builds the order's reference panel on the gameplay canvas: a framed picture slot in the top-left
// corner under the top bar, and for the zoomed picture a dim backdrop over the whole screen, the point
// it zooms to and a close button at that picture's corner.

#include "engine/core/WorldFwd.h"

namespace fe {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
} // namespace fe

namespace frostova {

class UITargetReference;

class UITargetReferencePart {
public:
    struct Built {
        UITargetReference* panel = nullptr;
        fe::RectTransform* rect = nullptr;
        fe::CanvasGroup* group = nullptr;
        fe::Image* backdrop = nullptr;
        fe::Image* frame = nullptr;
        fe::Image* slot = nullptr;
        fe::Image* picture = nullptr;
        fe::Button* pictureButton = nullptr;
        fe::Button* closeButton = nullptr;
        fe::Button* backdropButton = nullptr;
        fe::RectTransform* zoomPoint = nullptr;
    };

    static Built Build(fe::World& world, fe::RectTransform& canvas);
};

} // namespace frostova
