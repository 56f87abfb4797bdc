#pragma once
// The metaball feature's drawing pass: the renderers and particle systems of its layers drawn into an
// off-screen colour target against the camera's depth, so cream behind the cake never reaches it.

#include "engine/render/LayerMask.h"
#include "engine/render/RenderPass.h"

#include <optional>
#include <string>

namespace frostova {

class RenderObjectsPass : public fe::RenderPass {
public:
    RenderObjectsPass(const std::string& profilerTag, int renderTargetId, fe::LayerMask layerMask);

    // Pixels of the target to clear for this camera; none: all of it. Set by the feature.
    std::optional<fe::PixelRect> clipRect;

    void OnCameraSetup(fe::CommandBuffer& cmd, const fe::RenderingData& data) override;
    void Execute(fe::RenderContext& context, const fe::RenderingData& data) override;

private:
    const int _renderTargetId;
    const std::string _profilingSampler;
    fe::RenderTargetIdentifier _renderTargetIdentifier;
    const fe::LayerMask _layerMask; // what the filtering draws: every queue of these layers
};

} // namespace frostova
