#pragma once
// Base of everything drawn in the 3D view: a mesh with one material per submesh, on its game
// object's layer. Materials are shared (SharedMaterial) until GetMaterial() makes this renderer its own
// copy, as editing one object's colour must not repaint every object using the material.

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <vector>

namespace fe {

class Renderer : public Component {
public:
    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of its first material (made on first call).
    Material* GetMaterial();
    // Own copies of every material.
    std::vector<Material*> GetMaterials();

    int sortingOrder = 0; // tie-break among transparents

    // The mesh to draw this frame (may be rebuilt by PrepareForRender).
    virtual const Mesh* RenderMesh() const = 0;
    // The one to draw while the bounds span `pixelsAcross` pixels of the camera's target.
    virtual const Mesh* MeshAt(float /*pixelsAcross*/) const { return RenderMesh(); }
    // Called once per frame before any camera draws.
    virtual void PrepareForRender() {}
    glm::mat4 LocalToWorld() const;
    // World-space bounding sphere (centre, radius) for culling.
    glm::vec4 WorldBoundingSphere() const;
    int Layer() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> own_;
};

} // namespace fe
