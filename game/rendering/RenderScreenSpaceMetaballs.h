#pragma once
// The pouring cream's renderer feature: its layers are drawn into an off-screen target, blurred and
// composited over the camera image as one merged surface. First in the renderer's feature list; the
// common scene switches it on while cream pours. Each camera's passes work only over the layers'
// screen bounds plus the blur's reach, which gives the same image as the whole screen for less.

#include "game/rendering/KawaseBlurRenderPass.h"
#include "game/rendering/RenderObjectsPass.h"

#include "engine/render/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/RendererFeature.h"

#include <memory>
#include <string>

namespace frostova {

class RenderScreenSpaceMetaballs : public fe::RendererFeature {
public:
    static constexpr const char* PassTag = "RenderScreenSpaceMetaballs";

    RenderScreenSpaceMetaballs();

    std::string _renderTargetId = "_RenderMetaballsRT";
    fe::LayerMask _layerMask;
    std::shared_ptr<fe::Material> _blurMaterial;
    std::shared_ptr<fe::Material> _blitMaterial;
    int _blurPasses = 1;
    bool clipToLayerBounds = true; // off: every blit covers the whole screen (benchmarks compare)

    void Create() override;
    void AddRenderPasses(fe::ForwardRenderer& renderer, const fe::RenderingData& data) override;

    // Pixels beyond the layers' bounds that the blur spreads the layer to.
    int BlurReach() const;

private:
    std::unique_ptr<RenderObjectsPass> _renderObjectsPass;
    std::unique_ptr<KawaseBlurRenderPass> _blurPass;
};

} // namespace frostova
