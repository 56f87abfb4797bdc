/*
 * Edits CPU mesh data while keeping bounds and the version counter in step. Set and Append change
 * positions and finish with MarkChanged, which refreshes both; changes to colours, normals or
 * submeshes only raise the version, since the bounds depend on positions alone. Set rejects
 * indices beyond the vertices, and RecalculateNormals relies on that.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

namespace fe {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    Set(std::move(vertices), std::move(indices));
}

// GpuSlot holds a unique_ptr, so a defaulted copy would not compile; version_ starts again at 1.
Mesh::Mesh(const Mesh& other)
    : name(other.name), vertices_(other.vertices_), indices_(other.indices_), subMeshes_(other.subMeshes_),
      skin_(other.skin_), bounds_(other.bounds_) {}

void Mesh::Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    for (auto i : indices_)
        if (i >= vertices_.size()) throw std::out_of_range("mesh index beyond its vertices");
    subMeshes_ = {SubMesh{0, static_cast<std::uint32_t>(indices_.size())}};
    // Weights are per vertex, so the old ones no longer fit.
    skin_.clear();
    MarkChanged();
}

void Mesh::MarkChanged() {
    RecalculateBounds();
    ++version_;
}

void Mesh::SetSubMeshes(std::vector<SubMesh> subMeshes) {
    for (auto& s : subMeshes)
        if (s.firstIndex + s.indexCount > indices_.size()) throw std::out_of_range("submesh beyond indices");
    subMeshes_ = std::move(subMeshes);
    ++version_;
}

void Mesh::SetSkinWeights(std::vector<SkinWeight> weights) {
    if (!weights.empty() && weights.size() != vertices_.size())
        throw std::invalid_argument("skin weights must match the vertex count");
    skin_ = std::move(weights);
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
    auto base = static_cast<std::uint32_t>(vertices_.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale; the
    // transform must be invertible.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Vertex v : other.vertices_) {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        v.normal = glm::normalize(normalMatrix * v.normal);
        vertices_.push_back(v);
    }
    auto first = static_cast<std::uint32_t>(indices_.size());
    // With 4 vertices already present, the other mesh's index 2 becomes 6.
    for (auto i : other.indices_)
        indices_.push_back(base + i);
    // A mesh set from empty data holds one empty submesh; dropping it makes the appended one
    // submesh 0.
    if (subMeshes_.size() == 1 && subMeshes_[0].indexCount == 0) subMeshes_.clear();
    subMeshes_.push_back({first, static_cast<std::uint32_t>(other.indices_.size())});
    MarkChanged();
}

void Mesh::SetColor(const glm::vec4& color) {
    for (auto& v : vertices_)
        v.color = color;
    ++version_;
}

void Mesh::RecalculateNormals() {
    for (auto& v : vertices_)
        v.normal = glm::vec3(0.0f);
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        auto& a = vertices_[indices_[i]];
        auto& b = vertices_[indices_[i + 1]];
        auto& c = vertices_[indices_[i + 2]];
        glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position); // area weighted
        a.normal += n;
        b.normal += n;
        c.normal += n;
    }
    for (auto& v : vertices_) {
        float len = glm::length(v.normal);
        // A vertex in no triangle, or only in degenerate ones, has no sum to normalise and gets
        // straight up.
        v.normal = len > 1e-12f ? v.normal / len : glm::vec3(0, 1, 0);
    }
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    bounds_.min = bounds_.max = vertices_[0].position;
    for (auto& v : vertices_) {
        bounds_.min = glm::min(bounds_.min, v.position);
        bounds_.max = glm::max(bounds_.max, v.position);
    }
}

} // namespace fe
