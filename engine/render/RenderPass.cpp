/*
 * Stores the target and clear a pass asks for, for the renderer to read back. ResetTarget returns
 * to no override and no clear.
 */
#include "engine/render/RenderPass.h"

namespace fe {

void RenderPass::ConfigureTarget(const RenderTargetIdentifier& color) {
    overrideTarget_ = true;
    color_ = color;
    // Camera colour and depth have separate identifiers, so they are paired here; another target
    // supplies its own depth.
    depth_ = color.kind == RenderTargetIdentifier::Kind::CameraTarget ? RenderTargetIdentifier::CameraDepth()
                                                                      : color;
}

void RenderPass::ConfigureTarget(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth) {
    overrideTarget_ = true;
    color_ = color;
    depth_ = depth;
}

void RenderPass::ConfigureClear(ClearFlag flag, const glm::vec4& color, std::optional<PixelRect> rect) {
    clear_ = flag;
    clearColor_ = color;
    clearRect_ = rect;
}

void RenderPass::ResetTarget() {
    overrideTarget_ = false;
    color_ = depth_ = {};
    clear_ = ClearFlag::None;
    clearRect_.reset();
}

} // namespace fe
