#pragma once
// The forward renderer: per camera it clears, draws opaques (front to back, grouped by material),
// optionally copies depth into "_CameraDepthTexture", draws transparents back to front and then the
// particle systems, and runs the passes that active renderer features queued at each injection point,
// in feature order.

#include "engine/render/RenderPass.h"
#include "engine/render/RendererFeature.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace fe {

class RenderBackend;

class ForwardRenderer {
public:
    // Features in list order; the game switches them by position. Adding one creates it.
    void AddFeature(std::shared_ptr<RendererFeature> feature);
    const std::vector<std::shared_ptr<RendererFeature>>& Features() const { return features_; }
    RendererFeature* Feature(std::size_t index) const;

    // Layers the built-in opaque and transparent (and particle) draws include (within the camera's
    // culling mask).
    // Layers left out here are still culled for the camera, so a pass can draw them on its own.
    LayerMask opaqueLayerMask = LayerMask::Everything();
    LayerMask transparentLayerMask = LayerMask::Everything();

    // Called by features from AddRenderPasses.
    void EnqueuePass(RenderPass* pass);
    // Grades this camera's final image in its last pass, which costs no pass of its own.
    void SetColorLookup(ColorLookup lookup) { lookup_ = std::move(lookup); }

    void Render(RenderBackend& backend, RenderingData data,
                const std::vector<std::function<void(std::shared_ptr<Texture>)>>& captures = {});

    // Passes queued for the camera drawn last (tests and profiling).
    const std::vector<RenderPass*>& QueuedPasses() const { return queue_; }

private:
    void RunPasses(RenderBackend& backend, const RenderingData& data, RenderPassEvent from,
                   RenderPassEvent to);

    std::vector<std::shared_ptr<RendererFeature>> features_;
    std::vector<RenderPass*> queue_;
    ColorLookup lookup_;
};

} // namespace fe
