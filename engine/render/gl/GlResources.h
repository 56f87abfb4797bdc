#pragma once
// GPU copies of meshes, textures and shader programs for the GL backend, kept in each resource's
// GpuSlot and refreshed when the resource's version changes. Framebuffers are cached per
// (colour, depth) pair of textures.

#include "engine/render/GpuResource.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include "engine/render/gl/GlApi.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace fe::gl {

// False once the backend is gone: resources then skip their GL deletes.
bool& ContextAlive();
// Bumped for every new backend: GPU copies made for an earlier context are remade, never reused.
std::uint64_t& Generation();

struct GlResourceBase : GpuResource {
    std::uint64_t generation = Generation();
    bool Live() const { return ContextAlive() && generation == Generation(); }
};

struct GlMesh : GlResourceBase {
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::size_t vertexBytes = 0, indexBytes = 0;
    ~GlMesh() override;
};

struct GlTexture : GlResourceBase {
    GLuint id = 0;
    ~GlTexture() override;
};

struct MaterialUniform {
    enum class Kind { Float, Vec2, Vec3, Vec4, Sampler, TexelSize, TilingOffset, Other };
    std::string name;
    int property = -1; // for TexelSize / TilingOffset: the texture's property
    Kind kind = Kind::Other;
    GLint location = -1;
    int unit = 0;
    std::array<float, 4> initial{0, 0, 0, 0};
};

struct EngineUniforms {
    GLint model = -1, normalMatrix = -1, view = -1, projection = -1, viewProjection = -1, cameraPosition = -1,
          lightDirection = -1, lightColor = -1, ambientSky = -1, ambientGround = -1, time = -1,
          screenParams = -1, flipV = -1, blitRect = -1;
};

struct GlProgram : GlResourceBase {
    GLuint id = 0;
    EngineUniforms engine;
    std::vector<MaterialUniform> uniforms;
    std::uint64_t frameStamp = 0; // camera-frame uniforms were set for this stamp
    ~GlProgram() override;
};

// Points attribute `index` at `size` floats, `offset` bytes into each `stride`-byte vertex of the bound
// array buffer. Locations 0-3 are the named inputs fe_Position, fe_Normal, fe_UV and fe_Color.
void VertexAttribute(GLuint index, GLint size, GLsizei stride, std::size_t offset);
// The layout of Mesh vertices (position, normal, uv, colour) on the bound array buffer.
void MeshVertexLayout();

GlMesh& UploadMesh(const Mesh& mesh);
// Uploads CPU pixels when they changed; allocates GPU-only storage for render targets.
GLuint TextureId(const Texture& texture);
GlProgram& Program(const Shader& shader);
GLuint Framebuffer(GLuint color, GLuint depth);
void ForgetTexture(GLuint id);
void ClearFramebufferCache();

} // namespace fe::gl
