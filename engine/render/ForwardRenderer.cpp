#include "engine/render/ForwardRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <stdexcept>

namespace fe {

void ForwardRenderer::AddFeature(std::shared_ptr<RendererFeature> feature) {
    if (!feature) throw std::invalid_argument("null renderer feature");
    // Create runs before the feature is stored, so if it throws, the list is unchanged.
    feature->Create();
    features_.push_back(std::move(feature));
}

RendererFeature* ForwardRenderer::Feature(std::size_t index) const {
    return index < features_.size() ? features_[index].get() : nullptr;
}

void ForwardRenderer::EnqueuePass(RenderPass* pass) {
    if (pass) queue_.push_back(pass);
}

void ForwardRenderer::Render(RenderBackend& backend, RenderingData data,
                             const std::vector<std::function<void(std::shared_ptr<Texture>)>>& captures) {
    queue_.clear();
    lookup_ = {};
    for (auto& feature : features_)
        if (feature->IsActive()) feature->AddRenderPasses(*this, data);
    data.colorLookup = std::move(lookup_);
    std::stable_sort(queue_.begin(), queue_.end(),
                     [](RenderPass* a, RenderPass* b) { return a->renderPassEvent < b->renderPassEvent; });

    backend.BeginCamera(data);
    CommandBuffer cmd("Camera");
    cmd.SetRenderTarget(RenderTargetIdentifier::CameraTarget());
    if (data.clearColorBuffer || data.clearDepthBuffer)
        cmd.ClearRenderTarget(data.clearDepthBuffer, data.clearColorBuffer, data.clearColor);
    for (RenderPass* pass : queue_) {
        pass->ResetTarget();
        pass->OnCameraSetup(cmd, data);
    }
    backend.Execute(cmd, data);

    LayerMask mask = data.camera ? data.camera->cullingMask : LayerMask::Everything();
    RunPasses(backend, data, RenderPassEvent::BeforeRenderingOpaques, RenderPassEvent::AfterRenderingOpaques);
    cmd.Clear();
    cmd.SetRenderTarget(RenderTargetIdentifier::CameraTarget());
    cmd.DrawRenderers(LayerMask{mask.value & opaqueLayerMask.value}, QueueRange::Opaque,
                      SortCriteria::CommonOpaque);
    if (data.depthTexture) {
        int depthId = Shader::PropertyToID("_CameraDepthTexture");
        cmd.CopyDepth(depthId);
        cmd.SetGlobalTexture("_CameraDepthTexture", depthId);
    }
    backend.Execute(cmd, data);
    RunPasses(backend, data, RenderPassEvent::AfterRenderingOpaques,
              RenderPassEvent::AfterRenderingTransparents);
    cmd.Clear();
    cmd.SetRenderTarget(RenderTargetIdentifier::CameraTarget());
    cmd.DrawRenderers(LayerMask{mask.value & transparentLayerMask.value}, QueueRange::Transparent,
                      SortCriteria::CommonTransparent);
    if (!data.visibleParticles.empty()) cmd.DrawParticles(LayerMask{mask.value & transparentLayerMask.value});
    backend.Execute(cmd, data);
    RunPasses(backend, data, RenderPassEvent::AfterRenderingTransparents, RenderPassEvent::AfterRendering);
    RunPasses(backend, data, RenderPassEvent::AfterRendering, static_cast<RenderPassEvent>(1 << 30));

    cmd.Clear();
    for (RenderPass* pass : queue_)
        pass->OnCameraCleanup(cmd);
    if (!cmd.Empty()) backend.Execute(cmd, data);
    for (auto& done : captures)
        backend.CaptureCamera(data, done);
    backend.EndCamera(data);
}

void ForwardRenderer::RunPasses(RenderBackend& backend, const RenderingData& data, RenderPassEvent from,
                                RenderPassEvent to) {
    RenderContext context(backend, data);
    for (RenderPass* pass : queue_) {
        // Half-open range: a pass exactly on a boundary event runs in the later call only.
        if (pass->renderPassEvent < from || pass->renderPassEvent >= to) continue;
        CommandBuffer cmd(pass->profilingName);
        // Configure comes before the target and clear queries, so choices made there can still
        // shape this buffer.
        pass->Configure(cmd, data.cameraTargetDescriptor);
        if (pass->OverridesTarget())
            cmd.SetRenderTarget(pass->ColorTarget(), pass->DepthTarget());
        else
            cmd.SetRenderTarget(RenderTargetIdentifier::CameraTarget());
        ClearFlag clear = pass->Clear();
        if (clear != ClearFlag::None)
            cmd.ClearRenderTarget(clear == ClearFlag::Depth || clear == ClearFlag::All,
                                  clear == ClearFlag::Color || clear == ClearFlag::All, pass->ClearColor(),
                                  pass->ClearRect());
        backend.Execute(cmd, data);
        pass->Execute(context, data);
    }
}

} // namespace fe
