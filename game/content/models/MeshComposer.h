#pragma once
// Builds one mesh out of many coloured pieces (a head with its eyes, hair and blush; a potted plant),
// so a model part is one renderer with one material: each piece's colour goes into its vertex colours,
// which the lit shader multiplies with the material colour. A see-through preview then covers the
// whole part with one material swap.

#include "game/content/models/ModelKit.h"

#include "engine/render/Mesh.h"

#include <glm/vec3.hpp>

#include <memory>

namespace frostova {

class MeshComposer {
public:
    // A piece of `mesh` (left unchanged) in `rgb`, placed by `pose` in the composed mesh's space.
    MeshComposer& Add(const std::shared_ptr<fe::Mesh>& mesh, glm::vec3 rgb, const ScenePose& pose = {});
    // A piece that keeps its own vertex colours (another composer's result).
    MeshComposer& AddColoured(const std::shared_ptr<fe::Mesh>& mesh, const ScenePose& pose = {});
    // One submesh over every piece.
    std::shared_ptr<fe::Mesh> Build() const;
    bool Empty() const { return mesh_.Vertices().empty(); }

private:
    fe::Mesh mesh_;
};

} // namespace frostova
