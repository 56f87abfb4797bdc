/*
 * Bakes posed pieces into one vertex and index buffer, with colour stored per vertex. Build hands
 * out a finished copy, so later pieces don't alter meshes already given out.
 */
#include "game/content/models/MeshComposer.h"

#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace frostova {

namespace {

glm::mat4 Placement(const ScenePose& pose) {
    return glm::translate(glm::mat4(1.0f), pose.position) *
           glm::mat4_cast(fe::Transform::FromEuler(pose.euler)) * glm::scale(glm::mat4(1.0f), pose.scale);
}

} // namespace

MeshComposer& MeshComposer::Add(const std::shared_ptr<fe::Mesh>& mesh, glm::vec3 rgb, const ScenePose& pose) {
    // The tint goes on a copy because callers share primitives; colouring `*mesh` would repaint
    // its other users.
    fe::Mesh piece(*mesh);
    piece.SetColor(glm::vec4(rgb, 1.0f));
    mesh_.Append(piece, Placement(pose));
    return *this;
}

MeshComposer& MeshComposer::AddColoured(const std::shared_ptr<fe::Mesh>& mesh, const ScenePose& pose) {
    mesh_.Append(*mesh, Placement(pose));
    return *this;
}

std::shared_ptr<fe::Mesh> MeshComposer::Build() const {
    auto mesh = std::make_shared<fe::Mesh>(mesh_);
    // The range is set after the last piece, so it spans the full index count.
    mesh->SetSubMeshes({{0, static_cast<std::uint32_t>(mesh->Indices().size())}});
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace frostova
