/*
 * Grades the camera image through a lookup table with one blit. The settings are held by
 * reference, so their owner must outlive the pass, and each run copies the current table and
 * amount into the material before recording the blit.
 */
#include "game/rendering/PostProcessPass.h"

#include "engine/render/CommandBufferPool.h"
#include "engine/render/RenderContext.h"

namespace frostova {

namespace {

const int kLutTexture = fe::Shader::PropertyToID("_LutTex");

} // namespace

PostProcessPass::PostProcessPass(const PostProcessSettings& settings,
                                 std::shared_ptr<fe::Material> lutMaterial)
    : settings_(settings), lutMaterial_(std::move(lutMaterial)) {
    renderPassEvent = fe::RenderPassEvent::AfterRendering;
    profilingName = "PostProcess";
}

void PostProcessPass::Execute(fe::RenderContext& context, const fe::RenderingData&) {
    lutMaterial_->SetTexture(kLutTexture, settings_.SourceLut);
    lutMaterial_->SetFloat("_LutAmount", settings_.LutAmount);
    auto cmd = fe::CommandBufferPool::Get();
    {
        fe::ProfilingScope scope(*cmd, profilingName);
        // The camera target is both source and destination, so the graded image takes the place of
        // the ungraded one.
        cmd->Blit(fe::RenderTargetIdentifier::CameraTarget(), fe::RenderTargetIdentifier::CameraTarget(),
                  lutMaterial_);
    }
    context.ExecuteCommandBuffer(*cmd);
    fe::CommandBufferPool::Release(std::move(cmd));
}

} // namespace frostova
