#pragma once
// Shared pieces for the procedural sets and models: soft pastel materials, a mesh part placed under
// a parent, the scene camera and sun, and the rounded profile that cake tiers and counters use.

#include "engine/core/WorldFwd.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace fe {
class Camera;
class MeshRenderer;
} // namespace fe

namespace frostova {

struct ScenePose {
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f}; // degrees
    glm::vec3 scale{1.0f};
};

class ModelKit {
public:
    // A cake up close spans about 570 pixels (as the renderer reckons them) of a 540 x 960 target; its
    // pieces turn coarse below 400, once the render scale drops under about 0.7 there or the cake is
    // small on screen (a shop display, a polaroid).
    static constexpr float kCoarseCakeBelowPixels = 400.0f;

    static std::shared_ptr<fe::Material> Pastel(glm::vec3 rgb, float gloss = 0.35f);
    static fe::MeshRenderer* Part(fe::World& world, const std::string& name, std::shared_ptr<fe::Mesh> mesh,
                                  std::shared_ptr<fe::Material> material, fe::Transform* parent,
                                  const ScenePose& pose = {});
    // A portrait scene camera looking from `position` at `target`.
    static fe::Camera* MakeCamera(fe::World& world, glm::vec3 position, glm::vec3 target, float fieldOfView,
                                  glm::vec4 clearColor);
    // A warm sun and the palette's soft ambient.
    static void MakeSun(fe::World& world, glm::vec3 euler, float intensity);
    // A unit sphere cut as finely as a piece of `radius` (in the shop's metres, the largest axis it is
    // scaled to) needs: a head keeps its curve, an eye or a petal needs no thousand triangles.
    static std::shared_ptr<fe::Mesh> Ball(float radius);
    // (radius, height) points from the axis up the side and back, with rounded edges of `round`.
    static std::vector<glm::vec2> RoundedTier(float radius, float height, float round);
};

} // namespace frostova
