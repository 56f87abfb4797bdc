#include "game/rendering/PostProcessFeature.h"

#include "engine/render/ForwardRenderer.h"

namespace frostova {

PostProcessFeature::PostProcessFeature() {
    name = "PostProcessFeature";
}

void PostProcessFeature::AddRenderPasses(fe::ForwardRenderer& renderer, const fe::RenderingData&) {
    if (settings.LUT && settings.SourceLut) renderer.SetColorLookup({settings.SourceLut, settings.LutAmount});
}

} // namespace frostova
