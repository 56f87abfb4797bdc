#pragma once
// The post-processing feature's pass, after everything else the camera draws: each colour c becomes
// mix(c, lut(c), LutAmount). Screen captures take the graded image; the interface is drawn later and
// stays as it is. The settings are read as the pass runs, so a change shows in the next frame.

#include "game/rendering/PostProcessSettings.h"

#include "engine/render/Material.h"
#include "engine/render/RenderPass.h"

#include <memory>

namespace frostova {

class PostProcessPass : public fe::RenderPass {
public:
    PostProcessPass(const PostProcessSettings& settings, std::shared_ptr<fe::Material> lutMaterial);

    void Execute(fe::RenderContext& context, const fe::RenderingData& data) override;

private:
    const PostProcessSettings& settings_;
    std::shared_ptr<fe::Material> lutMaterial_;
};

} // namespace frostova
