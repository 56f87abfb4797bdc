#pragma once
// A step a renderer feature adds to a camera's frame at an injection point. The renderer calls, per
// camera and frame: OnCameraSetup (before anything is drawn), Configure and Execute (at the injection
// point, with the pass's declared target bound and cleared as asked), then OnCameraCleanup.

#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderingData.h"

#include <optional>
#include <string>

namespace fe {

class RenderContext;

enum class RenderPassEvent {
    BeforeRenderingOpaques = 250,
    AfterRenderingOpaques = 300,
    AfterRenderingTransparents = 500,
    AfterRendering = 1000, // after everything: post-processing
};

enum class ClearFlag { None, Color, Depth, All };

class RenderPass {
public:
    virtual ~RenderPass() = default;

    RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingOpaques;
    std::string profilingName;

    virtual void OnCameraSetup(CommandBuffer& /*cmd*/, const RenderingData& /*data*/) {}
    virtual void Configure(CommandBuffer& /*cmd*/, const RenderTextureDescriptor& /*cameraDescriptor*/) {}
    virtual void Execute(RenderContext& context, const RenderingData& data) = 0;
    virtual void OnCameraCleanup(CommandBuffer& /*cmd*/) {}

    // The target bound before Execute; a later call replaces an earlier one. Without any call the
    // camera's target is bound.
    void ConfigureTarget(const RenderTargetIdentifier& color);
    void ConfigureTarget(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth);
    // With a rectangle only those pixels of the target are cleared.
    void ConfigureClear(ClearFlag flag, const glm::vec4& color, std::optional<PixelRect> rect = std::nullopt);

    // --- read by the renderer
    bool OverridesTarget() const { return overrideTarget_; }
    const RenderTargetIdentifier& ColorTarget() const { return color_; }
    const RenderTargetIdentifier& DepthTarget() const { return depth_; }
    ClearFlag Clear() const { return clear_; }
    const glm::vec4& ClearColor() const { return clearColor_; }
    const std::optional<PixelRect>& ClearRect() const { return clearRect_; }
    void ResetTarget();

private:
    bool overrideTarget_ = false;
    RenderTargetIdentifier color_, depth_;
    ClearFlag clear_ = ClearFlag::None;
    glm::vec4 clearColor_{0.0f};
    std::optional<PixelRect> clearRect_;
};

} // namespace fe
