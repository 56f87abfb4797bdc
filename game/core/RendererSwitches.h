#pragma once
// The renderer settings the common scene switches: the active flags of the pipeline's renderer features
// (0 metaball cream, 1 post-processing) and the depth-texture option. They are shared by every scene,
// so they live with the world; the rendering setup binds the setters to the real pipeline.

#include "engine/core/World.h"

#include <array>
#include <functional>

namespace frostova {

class RendererSwitches : public fe::WorldService {
public:
    static constexpr int MetaballFeature = 0;
    static constexpr int PostProcessingFeature = 1;

    explicit RendererSwitches(fe::World&) {}

    // Bound by the rendering setup; unbound, only the recorded state changes.
    std::function<void(int feature, bool active)> onFeatureActive;
    std::function<void(bool enabled)> onDepthTexture;

    void SetFeatureActive(int feature, bool active) {
        featureActive_.at(static_cast<std::size_t>(feature)) = active;
        if (onFeatureActive) onFeatureActive(feature, active);
    }
    void SetDepthTexture(bool enabled) {
        depthTexture_ = enabled;
        if (onDepthTexture) onDepthTexture(enabled);
    }
    bool FeatureActive(int feature) const { return featureActive_.at(static_cast<std::size_t>(feature)); }
    bool DepthTexture() const { return depthTexture_; }

private:
    std::array<bool, 2> featureActive_{false, false};
    bool depthTexture_ = false;
};

} // namespace frostova
