#pragma once
// The post-processing feature, second in the renderer's feature list: the common scene switches it on
// for a level and photo mode, and the photo filters write its colour lookup. While `settings.LUT` is
// set and a table is given, it has the camera's last pass grade the image (no pass of its own).

#include "game/rendering/PostProcessSettings.h"

#include "engine/render/RendererFeature.h"

namespace frostova {

class PostProcessFeature : public fe::RendererFeature {
public:
    PostProcessFeature();

    // Shared by every scene; written at scene start and unload without a rebuild, read every frame.
    PostProcessSettings settings;

    // Nothing to build: the settings are read per camera (the photo filters still ask for it).
    void Create() override {}
    void AddRenderPasses(fe::ForwardRenderer& renderer, const fe::RenderingData& data) override;
};

} // namespace frostova
