#pragma once
// Triangle mesh data on the CPU: vertices (position, normal, UV, colour), indices split into
// submeshes (one material each), optional skin weights for deformable renderers. Every change bumps
// the version so the backend re-uploads it.

#include "engine/render/GpuResource.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace fe {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Up to four bones per vertex; weights sum to one.
struct SkinWeight {
    glm::ivec4 bones{0};
    glm::vec4 weights{1.0f, 0.0f, 0.0f, 0.0f};
};

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
};

class Mesh {
public:
    Mesh() = default;
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    // A copy has its own GPU upload.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    std::string name;

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<SubMesh>& SubMeshes() const { return subMeshes_; }
    const std::vector<SkinWeight>& SkinWeights() const { return skin_; }
    const Bounds& LocalBounds() const { return bounds_; }

    // Replaces everything; one submesh covering all indices.
    void Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    // Editing vertices in place: call MarkChanged afterwards.
    std::vector<Vertex>& MutableVertices() { return vertices_; }
    void MarkChanged();
    void SetSubMeshes(std::vector<SubMesh> subMeshes);
    void SetSkinWeights(std::vector<SkinWeight> weights);
    // Appends another mesh's triangles as a new submesh.
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.0f));
    void SetColor(const glm::vec4& color);

    void RecalculateNormals();
    void RecalculateBounds();

    std::uint64_t Version() const { return version_; }
    GpuSlot& Gpu() const { return gpu_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<SubMesh> subMeshes_;
    std::vector<SkinWeight> skin_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
    mutable GpuSlot gpu_;
};

} // namespace fe
