#pragma once
// Draws a camera's particle draw list with OpenGL: billboards from one streamed vertex buffer over a
// fixed quad index pattern, mesh particles instanced (a matrix and a colour per instance). Blending is
// premultiplied, so alpha and additive systems share one blend state; depth-tested, no depth writes.

#include "engine/render/ParticleDrawList.h"
#include "engine/render/gl/GlImageCache.h"

#include "engine/render/gl/GlApi.h"

#include <map>
#include <memory>

namespace fe {
struct RenderingData;
}

namespace fe::gl {

class GlParticleRenderer {
public:
    GlParticleRenderer();
    ~GlParticleRenderer();
    GlParticleRenderer(const GlParticleRenderer&) = delete;
    GlParticleRenderer& operator=(const GlParticleRenderer&) = delete;

    // Into the bound target, with the camera's matrices and light. Returns the draw calls made.
    int Draw(const ParticleDrawList& list, const RenderingData& data, GLuint whiteTexture);

private:
    // A vertex array joining a mesh's buffers with the instance buffer.
    struct MeshArray {
        std::weak_ptr<Mesh> owner;
        GLuint vao = 0, vbo = 0, ibo = 0;
    };

    GLuint MeshVertexArray(const std::shared_ptr<Mesh>& mesh);
    void DropDead();
    void UploadQuads(const ParticleDrawList& list);
    void UploadInstances(const ParticleDrawList& list);
    void SetFrameUniforms(GLuint program, const RenderingData& data) const;

    GLuint quadVao_ = 0, quadVbo_ = 0, quadIbo_ = 0, instanceVbo_ = 0;
    std::size_t quadVboBytes_ = 0, instanceBytes_ = 0, indexedQuads_ = 0;
    GlImageCache images_{GlImageCache::Filter::Mipmapped};
    std::map<const Mesh*, MeshArray> meshes_;
};

} // namespace fe::gl
