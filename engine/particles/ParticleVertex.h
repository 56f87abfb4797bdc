#pragma once
// What a particle system hands the renderer: camera-facing quads (four vertices each: bottom-left,
// bottom-right, top-right, top-left, drawn as triangles 0-1-2 and 2-3-0, counter-clockwise seen from
// the camera) or one model matrix per mesh particle, both in world space; or screen-aligned quads in
// screen pixels (same corner order) for systems shown over the interface.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace fe {

struct ParticleVertex {
    glm::vec3 position; // world space
    glm::vec2 uv;       // (0,0) bottom-left of the sprite
    glm::vec4 color;    // straight (not premultiplied) RGBA
};

struct ParticleScreenVertex {
    glm::vec2 position; // screen pixels, origin bottom-left
    glm::vec2 uv;       // (0,0) bottom-left of the sprite
    glm::vec4 color;    // straight (not premultiplied) RGBA
};

struct ParticleInstance {
    glm::mat4 model; // world placement, rotation and size of the mesh
    glm::vec4 color;
};

} // namespace fe
