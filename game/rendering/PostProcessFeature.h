#pragma once
// The post-processing renderer feature, second in the renderer's feature list: the common scene
// switches it on for a level and photo mode, and the photo filters write its colour lookup. It queues
// its pass only while `settings.LUT` is set and a table is given.

#include "game/rendering/PostProcessPass.h"
#include "game/rendering/PostProcessSettings.h"

#include "engine/render/RendererFeature.h"

#include <memory>

namespace frostova {

class PostProcessFeature : public fe::RendererFeature {
public:
    PostProcessFeature();

    // Shared by every scene; written at scene start and unload without a rebuild, read every frame.
    PostProcessSettings settings;

    // Rebuilds the pass (the photo filters ask for it after writing the settings).
    void Create() override;
    void AddRenderPasses(fe::ForwardRenderer& renderer, const fe::RenderingData& data) override;

private:
    std::unique_ptr<PostProcessPass> pass_;
};

} // namespace frostova
