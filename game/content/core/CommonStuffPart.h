#pragma once
// Builds the common scene's services and the widgets they drive: the top bar, the gallery button at
// its right (beside it, not in it), the full-screen fade panel over them, and the holder that carries
// the order thumbnail over the fade. Everything goes on the given canvas, in that drawing order.

#include "engine/core/WorldFwd.h"

namespace fe {
class CanvasGroup;
class RectTransform;
} // namespace fe

namespace frostova {

class CommonStuff;

class CommonStuffPart {
public:
    struct Built {
        CommonStuff* common = nullptr;
        fe::GameObject* topHolder = nullptr;
        fe::RectTransform* topHolderRect = nullptr;
        fe::GameObject* galleryButton = nullptr;
        fe::CanvasGroup* fade = nullptr;
        fe::RectTransform* thumbnailHolder = nullptr;
        fe::CanvasGroup* thumbnailGroup = nullptr;
    };

    static Built Build(fe::World& world, fe::RectTransform& canvas);
};

} // namespace frostova
