/*
 * Builds the colour lookup pass and queues it for a camera when the settings ask for it; Create
 * must run before a frame can queue the pass.
 */
#include "game/rendering/PostProcessFeature.h"

#include "engine/render/ForwardRenderer.h"

namespace frostova {

PostProcessFeature::PostProcessFeature() {
    name = "PostProcessFeature";
}

void PostProcessFeature::Create() {
    pass_ = std::make_unique<PostProcessPass>(settings, fe::Material::Create("lut", "PostProcessLut"));
}

void PostProcessFeature::AddRenderPasses(fe::ForwardRenderer& renderer, const fe::RenderingData&) {
    if (settings.LUT && settings.SourceLut) renderer.EnqueuePass(pass_.get());
}

} // namespace frostova
