#pragma once
// A deformable mesh: vertices follow bone transforms (up to four weighted bones per vertex, skinned
// on the CPU once per frame), so animating the bones - with tweens or an animator - bends the mesh.
// Without bones it draws its mesh as is; a deformer callback can also move vertices every frame.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <functional>
#include <span>

namespace fe {

class SkinnedMeshRenderer : public Renderer {
public:
    // The bind-pose mesh; its skin weights index `bones`.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    // Bind poses are taken from the bones' current placement relative to this renderer.
    void SetBones(std::vector<Ref<Transform>> bones);
    const std::vector<Ref<Transform>>& Bones() const { return bones_; }
    // Runs after skinning on the frame's vertices (renderer-local space).
    std::function<void(std::span<Vertex>)> deformer;

    // A coarser mesh, with a deformer of its own, drawn instead while the bounds span fewer than
    // `belowPixels` pixels of the target. It is not skinned.
    void SetFarMesh(std::shared_ptr<Mesh> mesh, std::function<void(std::span<Vertex>)> farDeformer,
                    float belowPixels);

    const Mesh* RenderMesh() const override;
    const Mesh* MeshAt(float pixelsAcross) const override;
    void PrepareForRender() override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::unique_ptr<Mesh> deformed_;
    std::unique_ptr<Mesh> farDeformed_;
    std::function<void(std::span<Vertex>)> farDeformer_;
    float farBelowPixels_ = 0.0f;
    std::vector<Ref<Transform>> bones_;
    std::vector<glm::mat4> bindPoses_;
};

} // namespace fe
