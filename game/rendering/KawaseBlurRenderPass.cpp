#include "game/rendering/KawaseBlurRenderPass.h"

#include "engine/render/CommandBufferPool.h"
#include "engine/render/RenderContext.h"

#include <utility>

namespace frostova {

namespace {

const int kOffset = fe::Shader::PropertyToID("_offset");

} // namespace

KawaseBlurRenderPass::KawaseBlurRenderPass(const std::string& profilerTag, int blurSourceId)
    : _blurSourceId(blurSourceId), _profilingSampler(profilerTag) {
    profilingName = profilerTag;
}

void KawaseBlurRenderPass::OnCameraSetup(fe::CommandBuffer&, const fe::RenderingData&) {
    _blurSourceIdentifier = fe::RenderTargetIdentifier(_blurSourceId);
}

void KawaseBlurRenderPass::Configure(fe::CommandBuffer& cmd,
                                     const fe::RenderTextureDescriptor& cameraDescriptor) {
    // Integer division, so Downsample has to be at least 1; a width of 1920 with 2 gives 960.
    int width = cameraDescriptor.width / Downsample;
    int height = cameraDescriptor.height / Downsample;
    _tmpId1 = fe::Shader::PropertyToID("tmpBlurRT1");
    _tmpId2 = fe::Shader::PropertyToID("tmpBlurRT2");
    cmd.GetTemporaryRT(_tmpId1, width, height, 0, fe::FilterMode::Bilinear, fe::TextureFormat::RGBA8);
    cmd.GetTemporaryRT(_tmpId2, width, height, 0, fe::FilterMode::Bilinear, fe::TextureFormat::RGBA8);
    _tmpRT1 = fe::RenderTargetIdentifier(_tmpId1);
    _tmpRT2 = fe::RenderTargetIdentifier(_tmpId2);
    ConfigureTarget(_tmpRT1);
    ConfigureTarget(_tmpRT2); // the later declaration is the one bound
}

void KawaseBlurRenderPass::Execute(fe::RenderContext& context, const fe::RenderingData& data) {
    // Offsets in the target's texels: a scaled-down target takes shorter steps, so the blur spreads
    // as far across the screen at every scale.
    const float scale = data.renderScale;
    auto cmd = fe::CommandBufferPool::Get();
    {
        fe::ProfilingScope scope(*cmd, _profilingSampler);
        cmd->SetGlobalFloat(kOffset, 1.5f * scale);
        cmd->Blit(_blurSourceIdentifier, _tmpRT1, BlurMaterial, clipRect);
        for (int i = 1; i < Passes - 1; ++i) {
            cmd->SetGlobalFloat(kOffset, (static_cast<float>(i) + 0.5f) * scale);
            cmd->Blit(_tmpRT1, _tmpRT2, BlurMaterial, clipRect);
            std::swap(_tmpRT1, _tmpRT2);
        }
        cmd->SetGlobalFloat(kOffset, ((static_cast<float>(Passes) + 0.5f) - 1.0f) * scale);
        cmd->Blit(_tmpRT1, fe::RenderTargetIdentifier::CameraTarget(), BlitMaterial, clipRect);
    }
    context.ExecuteCommandBuffer(*cmd);
    fe::CommandBufferPool::Release(std::move(cmd));
}

void KawaseBlurRenderPass::OnCameraCleanup(fe::CommandBuffer& cmd) {
    cmd.ReleaseTemporaryRT(_tmpId1);
    cmd.ReleaseTemporaryRT(_tmpId2);
}

} // namespace frostova
