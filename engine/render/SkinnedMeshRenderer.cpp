#include "engine/render/SkinnedMeshRenderer.h"

namespace fe {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    deformed_ = mesh_ ? std::make_unique<Mesh>(*mesh_) : nullptr;
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<Transform>> bones) {
    bones_ = std::move(bones);
    bindPoses_.clear();
    glm::mat4 rendererToWorld = transform()->LocalToWorld();
    // Takes a point from renderer space to bone space at rest; a missing bone gets identity so
    // that indices still match bones_.
    for (auto& bone : bones_)
        bindPoses_.push_back(bone ? glm::inverse(bone->LocalToWorld()) * rendererToWorld : glm::mat4(1.0f));
}

void SkinnedMeshRenderer::SetFarMesh(std::shared_ptr<Mesh> mesh,
                                     std::function<void(std::span<Vertex>)> farDeformer, float belowPixels) {
    farDeformed_ = mesh ? std::make_unique<Mesh>(*mesh) : nullptr;
    farDeformer_ = std::move(farDeformer);
    farBelowPixels_ = belowPixels;
}

const Mesh* SkinnedMeshRenderer::RenderMesh() const {
    return deformed_ ? deformed_.get() : mesh_.get();
}

const Mesh* SkinnedMeshRenderer::MeshAt(float pixelsAcross) const {
    return farDeformed_ && pixelsAcross < farBelowPixels_ ? farDeformed_.get() : RenderMesh();
}

void SkinnedMeshRenderer::PrepareForRender() {
    if (!mesh_ || !deformed_) return;
    const auto& source = mesh_->Vertices();
    const auto& weights = mesh_->SkinWeights();
    auto& out = deformed_->MutableVertices();
    if (out.size() != source.size()) out = source;
    bool skinned = !bones_.empty() && weights.size() == source.size();
    if (skinned) {
        glm::mat4 worldToRenderer = glm::inverse(transform()->LocalToWorld());
        std::vector<glm::mat4> skin(bones_.size());
        for (std::size_t b = 0; b < bones_.size(); ++b)
            skin[b] =
                bones_[b] ? worldToRenderer * bones_[b]->LocalToWorld() * bindPoses_[b] : glm::mat4(1.0f);
        for (std::size_t i = 0; i < source.size(); ++i) {
            glm::mat4 m(0.0f);
            for (int k = 0; k < 4; ++k) {
                int bone = weights[i].bones[k];
                float w = weights[i].weights[k];
                if (w > 0.0f && bone >= 0 && static_cast<std::size_t>(bone) < skin.size())
                    m += skin[bone] * w;
            }
            out[i] = source[i];
            out[i].position = glm::vec3(m * glm::vec4(source[i].position, 1.0f));
            out[i].normal = glm::normalize(glm::mat3(m) * source[i].normal);
        }
    } else {
        std::copy(source.begin(), source.end(), out.begin());
    }
    if (deformer) deformer(std::span<Vertex>(out));
    deformed_->MarkChanged();
    if (farDeformed_ && farDeformer_) { // only the mesh drawn is uploaded
        farDeformer_(std::span<Vertex>(farDeformed_->MutableVertices()));
        farDeformed_->MarkChanged();
    }
}

} // namespace fe
