#include "game/content/rendering/RendererAssets.h"

#include "game/core/RendererSwitches.h"
#include "game/rendering/LutTexture.h"
#include "game/rendering/MetaballLayer.h"
#include "game/rendering/PostProcessFeature.h"
#include "game/rendering/RenderScreenSpaceMetaballs.h"

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"

#include <stdexcept>

namespace frostova {

RendererAssets::Built RendererAssets::Register(fe::World& world, const std::filesystem::path& assetDir) {
    fe::ForwardRenderer& pipeline = world.Service<fe::RenderSystem>().Pipeline();
    if (!pipeline.Features().empty())
        throw std::logic_error("the renderer's features are registered once, into an empty list");
    fe::LayerMask::SetLayerName(MetaballLayer::Index, MetaballLayer::Name);
    // Only this layer's bit is cleared, so other layers draw as before. Left set, the cream blobs
    // would also be drawn as plain soft dots besides the fused result.
    pipeline.opaqueLayerMask.value &= ~MetaballLayer::Mask().value;
    pipeline.transparentLayerMask.value &= ~MetaballLayer::Mask().value;

    Built built;
    auto metaballs = std::make_shared<RenderScreenSpaceMetaballs>();
    metaballs->_layerMask = MetaballLayer::Mask();
    metaballs->_blurMaterial = fe::Material::Create("metaball_blur", "MetaballBlur");
    metaballs->_blitMaterial = fe::Material::Create("metaball_composite", "MetaballComposite");
    metaballs->_blurPasses = BlurPasses;
    built.metaballs = metaballs.get();
    pipeline.AddFeature(std::move(metaballs));

    auto postProcess = std::make_shared<PostProcessFeature>();
    postProcess->settings = {
        .LUT = true, .LutAmount = DefaultLutAmount, .SourceLut = LutTexture::Load(assetDir / DefaultLut)};
    built.postProcess = postProcess.get();
    pipeline.AddFeature(std::move(postProcess));
    return built;
}

std::shared_ptr<PostProcessFeature> RendererAssets::PostProcess(fe::World& world) {
    const auto& features = world.Service<fe::RenderSystem>().Pipeline().Features();
    // Before Register the list is too short and the result is null; it is null too if the entry at
    // that index is of another type.
    auto index = static_cast<std::size_t>(RendererSwitches::PostProcessingFeature);
    return index < features.size() ? std::dynamic_pointer_cast<PostProcessFeature>(features[index]) : nullptr;
}

} // namespace frostova
