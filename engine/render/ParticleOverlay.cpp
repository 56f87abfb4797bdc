/*
 * Registers a particle system as an overlay source while the component is enabled, and converts
 * its particles into indexed screen triangles. Enabling flags the system as drawn on the overlay
 * and joins the world's registry; disabling reverses both. The registry then asks for the order
 * and the triangles on each build.
 */
#include "engine/render/ParticleOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSprite.h"
#include "engine/particles/ParticleSystem.h"

namespace fe {

ParticleSystem* ParticleOverlay::System() {
    if (!system_) system_ = gameObject()->GetComponent<ParticleSystem>();
    return system_.Get();
}

void ParticleOverlay::OnEnable() {
    if (ParticleSystem* system = System()) system->rendering.onOverlay = true;
    gameObject()->OwnerWorld().Service<OverlayRegistry>().Add(this);
}

void ParticleOverlay::OnDisable() {
    // FindService may give null, so disabling also works when there is no registry to leave.
    if (auto* registry = gameObject()->OwnerWorld().FindService<OverlayRegistry>()) registry->Remove(this);
    if (ParticleSystem* system = System()) system->rendering.onOverlay = false;
}

int ParticleOverlay::OverlayOrder() const {
    if (order) return *order;
    Transform* parent = transform()->Parent();
    // The search starts at the parent because this component is an overlay source too; finding
    // itself would recurse without end. A source of order 3 above gives 4 here, and none gives 1.
    const OverlaySource* below =
        parent ? parent->gameObject()->GetComponentInParent<OverlaySource>() : nullptr;
    return below ? below->OverlayOrder() + 1 : 1;
}

void ParticleOverlay::BuildOverlay(OverlayDrawList& list, glm::vec2) {
    ParticleSystem* system = System();
    if (!system || !system->IsActiveAndEnabled() || system->ParticleCount() == 0) return;
    system->rendering.onOverlay = true; // a system added after this component
    AppendQuads(*system, glm::mat4(1.0f), list);
}

void ParticleOverlay::AppendQuads(const ParticleSystem& system, const glm::mat4& worldToScreen,
                                  OverlayDrawList& list) {
    std::vector<ParticleScreenVertex> quads;
    system.BuildScreenQuads(worldToScreen, quads);
    if (quads.empty()) return;
    auto first = static_cast<std::uint32_t>(list.indices.size());
    for (std::size_t q = 0; q < quads.size(); q += 4) {
        // Indices are absolute in the shared vertex array, so each quad starts from the current
        // vertex count. With 8 vertices present, the two triangles are 8, 9, 10 and 10, 11, 8.
        auto base = static_cast<std::uint32_t>(list.vertices.size());
        // Overlay images have their first row at the top: v runs downwards.
        for (std::size_t k = 0; k < 4; ++k) {
            const ParticleScreenVertex& v = quads[q + k];
            list.vertices.push_back({v.position, {v.uv.x, 1.0f - v.uv.y}, v.color});
        }
        for (std::uint32_t k : {0u, 1u, 2u, 2u, 3u, 0u})
            list.indices.push_back(base + k);
    }
    OverlayCommand command;
    command.image = system.rendering.texture ? system.rendering.texture : ParticleSprite::SoftDot();
    // The range counts indices, six per quad, and begins after whatever earlier sources appended.
    command.firstIndex = first;
    command.indexCount = static_cast<std::uint32_t>(list.indices.size()) - first;
    list.commands.push_back(std::move(command));
}

} // namespace fe
