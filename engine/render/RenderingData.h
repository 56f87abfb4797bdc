#pragma once
// What the renderer knows about the camera it is drawing this frame: matrices, the camera target's
// descriptor, the renderers the camera sees, lighting and pipeline options. Passes read it.

#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace fe {

class Camera;
class Renderer;
class ParticleSystem;

struct LightingData {
    glm::vec3 towardsLight{0.3f, 0.8f, 0.5f};
    glm::vec3 lightColor{1.0f};
    glm::vec3 ambientSky{0.55f, 0.55f, 0.6f};
    glm::vec3 ambientGround{0.35f, 0.3f, 0.3f};
};

// A colour lookup table applied to the camera's final image in its last pass (with the edge
// smoothing), blended with the original by `amount`.
struct ColorLookup {
    std::shared_ptr<Texture> table; // none: colours stay
    float amount = 0.0f;
};

struct RenderingData {
    Camera* camera = nullptr;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    // Screen (or target texture) size, RGBA8, 24-bit depth; on the screen, times the render scale.
    RenderTextureDescriptor cameraTargetDescriptor;
    // The camera target's size against the full one (1 for target textures): passes that work in
    // pixels scale their reach by it so the picture keeps its look.
    float renderScale = 1.0f;
    glm::vec4 clearColor{0.0f};
    bool clearColorBuffer = true;
    bool clearDepthBuffer = true;
    std::vector<Renderer*> visibleRenderers;       // culled by the camera's mask and view
    std::vector<ParticleSystem*> visibleParticles; // live systems on the camera's layers
    LightingData lighting;
    bool depthTexture = false;
    bool antialiasing = false;
    ColorLookup colorLookup;
    float time = 0.0f;
};

} // namespace fe
