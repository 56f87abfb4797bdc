#include "engine/render/ScreenBounds.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

#include <algorithm>

#include <limits>

namespace fe {

namespace {

// Normalised device x, y of the boxes seen so far; `behind` once a corner lies behind the eye.
struct Extent {
    // Starts inverted, so the first projected corner sets both limits.
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};
    bool any = false;
    bool behind = false;

    void AddBox(const glm::mat4& toClip, glm::vec3 lo, glm::vec3 hi) {
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of corner choose the sides: 5 is binary 101, giving hi.x, lo.y, hi.z.
            glm::vec3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
            glm::vec4 clip = toClip * glm::vec4(p, 1.0f);
            // Dividing by a w near zero or negative would blow up or mirror the point, so the box
            // gives up.
            if (clip.w <= 1e-5f) {
                behind = true;
                return;
            }
            glm::vec2 ndc = glm::vec2(clip) / clip.w;
            min = glm::min(min, ndc);
            max = glm::max(max, ndc);
        }
        any = true;
    }
};

} // namespace

PixelRect ScreenBounds::OfLayers(const RenderingData& data, LayerMask mask) {
    const int width = data.cameraTargetDescriptor.width, height = data.cameraTargetDescriptor.height;
    Extent extent;
    for (const Renderer* renderer : data.visibleRenderers) {
        const Mesh* mesh = renderer->RenderMesh();
        if (!mesh || !mask.Contains(renderer->Layer())) continue;
        // Mesh bounds are local and need the model matrix; particle bounds below are already in
        // world space.
        extent.AddBox(data.viewProjection * renderer->LocalToWorld(), mesh->LocalBounds().min,
                      mesh->LocalBounds().max);
    }
    for (const ParticleSystem* system : data.visibleParticles) {
        glm::vec3 lo, hi;
        if (mask.Contains(system->gameObject()->Layer()) && system->WorldBounds(lo, hi))
            extent.AddBox(data.viewProjection, lo, hi);
    }
    // Tested before any, because a box that gave up never sets it.
    if (extent.behind) return {0, 0, width, height};
    if (!extent.any) return {};
    glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
    // Maps -1..1 to pixels: at width 800, x from -0.5 to 0.5 becomes 200 to 600.
    return PixelRect::Enclosing((extent.min * 0.5f + 0.5f) * size, (extent.max * 0.5f + 0.5f) * size)
        .ClampedTo(width, height);
}

float ScreenBounds::PixelsAcross(const RenderingData& data, float radius, float distance) {
    // The diameter over the view's height, times the height in pixels.
    float across = radius * data.projection[1][1] * static_cast<float>(data.cameraTargetDescriptor.height);
    bool perspective = data.projection[3][3] == 0.0f;
    return perspective ? across / std::max(distance, 1e-4f) : across;
}

} // namespace fe
