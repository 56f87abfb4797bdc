#pragma once
// Shows the particle system on its object over the interface (hearts, coins, emojis on a results
// screen) instead of in the 3D view: an overlay source drawn just above the canvas it sits in. Under a
// screen-space canvas world units are screen pixels, so the system's positions and sizes are pixels.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Overlay.h"

#include <glm/mat4x4.hpp>

#include <optional>

namespace fe {

class ParticleSystem;

class ParticleOverlay : public Component, public OverlaySource {
public:
    // Unset: one above the nearest overlay source (the canvas) among the object's ancestors.
    std::optional<int> order;

    void BuildOverlay(OverlayDrawList& list, glm::vec2 screenSize) override;
    int OverlayOrder() const override;

    // Appends the system's particles as one command of screen quads, with `rendering.texture` as the
    // image. worldToScreen maps the system's world space to screen pixels (origin bottom-left).
    static void AppendQuads(const ParticleSystem& system, const glm::mat4& worldToScreen,
                            OverlayDrawList& list);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ParticleSystem* System();

    Ref<ParticleSystem> system_;
};

} // namespace fe
