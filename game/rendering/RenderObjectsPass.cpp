/*
 * Draws the chosen layers into their own colour target. OnCameraSetup obtains the target under the
 * id given at construction and declares what to bind and clear; Execute then records the draws.
 * Another pass that knows the same id, such as the blur, can read the result.
 */
#include "game/rendering/RenderObjectsPass.h"

#include "engine/render/CommandBufferPool.h"
#include "engine/render/RenderContext.h"

namespace frostova {

RenderObjectsPass::RenderObjectsPass(const std::string& profilerTag, int renderTargetId,
                                     fe::LayerMask layerMask)
    : _renderTargetId(renderTargetId), _profilingSampler(profilerTag), _layerMask(layerMask) {
    profilingName = profilerTag;
}

void RenderObjectsPass::OnCameraSetup(fe::CommandBuffer& cmd, const fe::RenderingData& data) {
    fe::RenderTextureDescriptor descriptor = data.cameraTargetDescriptor;
    // The rest of the camera's description is kept, but the format is fixed to one with an alpha
    // channel whatever the camera uses.
    descriptor.colorFormat = fe::TextureFormat::RGBA8;
    cmd.GetTemporaryRT(_renderTargetId, descriptor);
    _renderTargetIdentifier = fe::RenderTargetIdentifier(_renderTargetId);
    ConfigureTarget(_renderTargetIdentifier, fe::RenderTargetIdentifier::CameraDepth());
    // Only colour is cleared, to transparent black: the depth belongs to the camera and must
    // survive, since it hides what lies behind nearer objects.
    ConfigureClear(fe::ClearFlag::Color, glm::vec4(0.0f), clipRect);
}

void RenderObjectsPass::Execute(fe::RenderContext& context, const fe::RenderingData&) {
    auto cmd = fe::CommandBufferPool::Get();
    {
        fe::ProfilingScope scope(*cmd, _profilingSampler);
        cmd->DrawRenderers(_layerMask, fe::QueueRange::All, fe::SortCriteria::CommonOpaque);
        // The blobs are particle systems, which the renderer draw leaves out.
        cmd->DrawParticles(_layerMask);
    }
    context.ExecuteCommandBuffer(*cmd);
    fe::CommandBufferPool::Release(std::move(cmd));
}

} // namespace frostova
