#include "game/rendering/RenderScreenSpaceMetaballs.h"

#include "engine/render/ForwardRenderer.h"
#include "engine/render/ScreenBounds.h"
#include "engine/render/Shader.h"

#include <cmath>

namespace frostova {

namespace {

// A bilinear tap `offset` texels away reads texels up to half a texel further.
int TapReach(float offset) {
    return static_cast<int>(std::ceil(std::abs(offset) + 0.5f));
}

} // namespace

RenderScreenSpaceMetaballs::RenderScreenSpaceMetaballs() {
    name = PassTag;
}

void RenderScreenSpaceMetaballs::Create() {
    int id = fe::Shader::PropertyToID(_renderTargetId);
    _renderObjectsPass = std::make_unique<RenderObjectsPass>(PassTag, id, _layerMask);
    _blurPass = std::make_unique<KawaseBlurRenderPass>("KawaseBlur", id);
    _blurPass->Downsample = 1;
    _blurPass->Passes = _blurPasses;
    _blurPass->BlitMaterial = _blitMaterial;
    _blurPass->BlurMaterial = _blurMaterial;
}

void RenderScreenSpaceMetaballs::AddRenderPasses(fe::ForwardRenderer& renderer,
                                                 const fe::RenderingData& data) {
    std::optional<fe::PixelRect> clip;
    if (clipToLayerBounds)
        clip = fe::ScreenBounds::OfLayers(data, _layerMask)
                   .Expanded(BlurReach())
                   .ClampedTo(data.cameraTargetDescriptor.width, data.cameraTargetDescriptor.height);
    _renderObjectsPass->clipRect = clip;
    _blurPass->clipRect = clip;
    renderer.EnqueuePass(_renderObjectsPass.get());
    renderer.EnqueuePass(_blurPass.get());
}

int RenderScreenSpaceMetaballs::BlurReach() const {
    int passes = _blurPass ? _blurPass->Passes : _blurPasses;
    int reach = TapReach(1.5f);
    for (int i = 1; i < passes - 1; ++i)
        reach += TapReach(static_cast<float>(i) + 0.5f);
    // One more for rounding. Beyond this the layer is empty, so the composite's wider taps read the
    // same there as at the rectangle's edge.
    return reach + 1;
}

} // namespace frostova
