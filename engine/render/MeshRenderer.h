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

private:
    std::shared_ptr<Mesh> mesh_;
};

} // namespace fe
