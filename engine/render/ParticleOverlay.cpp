#include "engine/render/ParticleOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace fe {

ParticleSystem* ParticleOverlay::System() {
    if (!system_) system_ = gameObject()->GetComponent<ParticleSystem>();
    return system_.Get();
}

void ParticleOverlay::OnEnable() {
    if (ParticleSystem* system = System()) system->rendering.onOverlay = true;
    gameObject()->GetWorld().Service<OverlayRegistry>().Add(this);
}

void ParticleOverlay::OnDisable() {
    if (auto* registry = gameObject()->GetWorld().FindService<OverlayRegistry>()) registry->Remove(this);
    if (ParticleSystem* system = System()) system->rendering.onOverlay = false;
}

int ParticleOverlay::OverlayOrder() const {
    if (order) return *order;
    Transform* parent = transform()->Parent();
    const OverlaySource* below =
        parent ? parent->gameObject()->GetComponentInParent<OverlaySource>() : nullptr;
    return below ? below->OverlayOrder() + 1 : 1;
}

void ParticleOverlay::BuildOverlay(OverlayDrawList& list, glm::vec2) {
    ParticleSystem* system = System();
    if (!system || !system->IsActiveAndEnabled() || system->ParticleCount() == 0) return;
    system->rendering.onOverlay = true; // a system added after this component
    system->BuildOverlay(glm::mat4(1.0f), list);
}

} // namespace fe
