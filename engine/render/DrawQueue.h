#pragma once
// Turns "draw the renderers of this mask and queue range" into an ordered list of mesh/material draws.
// Shared by every backend so the GL image and the recorded sequence agree.

#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderingData.h"

#include <glm/mat4x4.hpp>

#include <vector>

namespace fe {

class Renderer;

struct DrawItem {
    Renderer* renderer;
    const Mesh* mesh;
    int subMesh;
    Material* material;
    glm::mat4 model;
    float distance; // camera to the renderer's bounds centre
    float nearness; // the opaques' front-to-back key: the distance, or an enclosure's far side
    bool mirrored;  // the model matrix turns space inside out, so its triangles wind the other way
};

class DrawQueue {
public:
    static std::vector<DrawItem> Collect(const RenderingData& data, LayerMask mask, QueueRange queues,
                                         SortCriteria sort);
    // A negative scale on an odd number of axes: front faces wind clockwise on screen.
    static bool Mirrored(const glm::mat4& model);
};

} // namespace fe
