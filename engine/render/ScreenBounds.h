#pragma once
// Where on the camera's target the objects of some layers can show: the pixels covered by the
// projected boxes of their visible renderers and live particles. A pass that works on those layers
// alone can confine its clears and blits to this.

#include "engine/render/LayerMask.h"
#include "engine/render/PixelRect.h"
#include "engine/render/RenderingData.h"

namespace fe {

class ScreenBounds {
public:
    // Empty when nothing of the mask is seen; the whole target when a box reaches behind the camera.
    static PixelRect OfLayers(const RenderingData& data, LayerMask mask);
    // How many pixels of the target a sphere of this radius spans at this distance, about.
    static float PixelsAcross(const RenderingData& data, float radius, float distance);
};

} // namespace fe
