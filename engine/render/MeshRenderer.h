#pragma once
// Draws a mesh at its object's transform with the renderer's materials.

#include "engine/render/Renderer.h"

namespace fe {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : mesh_(std::move(mesh)) {
        SetSharedMaterial(std::move(material));
    }

    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    const Mesh* RenderMesh() const override { return mesh_.get(); }

    // A coarser mesh drawn instead while the bounds span fewer than `belowPixels` pixels of the
    // target: a client across the shop needs a fraction of the triangles of one up close.
    void SetFarMesh(std::shared_ptr<Mesh> mesh, float belowPixels) {
        farMesh_ = std::move(mesh);
        farBelowPixels_ = belowPixels;
    }
    const std::shared_ptr<Mesh>& FarMesh() const { return farMesh_; }
    const Mesh* MeshAt(float pixelsAcross) const override {
        return farMesh_ && pixelsAcross < farBelowPixels_ ? farMesh_.get() : mesh_.get();
    }

private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Mesh> farMesh_;
    float farBelowPixels_ = 0.0f;
};

} // namespace fe
