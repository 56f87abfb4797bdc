#pragma once
// The metaball feature's second pass: a Kawase blur of the drawn layer, ping-ponged between two
// temporaries, then the composite of the latest result over the camera image. "_offset" is a global
// set before every blit (so neither material may hold one of its own: a material value would win).

#include "engine/render/Material.h"
#include "engine/render/RenderPass.h"

#include <memory>
#include <optional>
#include <string>

namespace frostova {

class KawaseBlurRenderPass : public fe::RenderPass {
public:
    KawaseBlurRenderPass(const std::string& profilerTag, int blurSourceId);

    std::shared_ptr<fe::Material> BlurMaterial;
    std::shared_ptr<fe::Material> BlitMaterial;
    int Passes = 1;
    int Downsample = 1;
    // Pixels the blits work on for this camera; none: the whole target. Set by the feature.
    std::optional<fe::PixelRect> clipRect;

    void OnCameraSetup(fe::CommandBuffer& cmd, const fe::RenderingData& data) override;
    void Configure(fe::CommandBuffer& cmd, const fe::RenderTextureDescriptor& cameraDescriptor) override;
    void Execute(fe::RenderContext& context, const fe::RenderingData& data) override;
    void OnCameraCleanup(fe::CommandBuffer& cmd) override;

private:
    int _tmpId1 = -1;
    int _tmpId2 = -1;
    fe::RenderTargetIdentifier _tmpRT1; // always the latest blur result
    fe::RenderTargetIdentifier _tmpRT2;
    const int _blurSourceId;
    fe::RenderTargetIdentifier _blurSourceIdentifier;
    const std::string _profilingSampler;
};

} // namespace frostova
