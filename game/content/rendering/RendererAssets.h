#pragma once
// The renderer's asset as the editor holds it: the feature list (entry 0 the metaball cream, entry 1
// post-processing) with their materials and settings, the "Metaball" layer's name, and the plain
// opaque and transparent draws leaving that layer to the metaball feature. Registered into the
// world's pipeline once, before the common scene starts; the common scene's switches then drive it.

#include "game/photo_mode/PhotoModeFilterManager.h"

#include "engine/core/WorldFwd.h"

#include <filesystem>
#include <memory>

namespace frostova {

class RenderScreenSpaceMetaballs;
class PostProcessFeature;

class RendererAssets {
public:
    struct Built {
        RenderScreenSpaceMetaballs* metaballs = nullptr;
        PostProcessFeature* postProcess = nullptr;
    };

    // Three blur passes (two blits at 1.5 texels, then the composite at "_offset" 2.5), chosen by eye
    // on the pour: with fewer, the straight cut where cream sinks into the surface below stays a
    // hard, stepped seam; with three it meets the surface in a round bead, and a fourth only
    // softened the highlight, for one more blit over the pour.
    static constexpr int BlurPasses = 3;
    // The default grade's strength, as the photo filters write it at the start of a level.
    static constexpr float DefaultLutAmount = PhotoModeFilterManager::DefaultLutAmount;
    static constexpr const char* DefaultLut = "luts/default.png";

    // Throws std::logic_error when the pipeline already holds features (the positions would shift)
    // and std::runtime_error when the default lookup table cannot be read.
    static Built Register(fe::World& world, const std::filesystem::path& assetDir);
    // The post-processing feature as registered (entry 1), or null before Register.
    static std::shared_ptr<PostProcessFeature> PostProcess(fe::World& world);
};

} // namespace frostova
