/*
 * Turns one camera's particle list into GL draw calls. Draw drops cached objects whose owners have
 * died, streams vertices and instances to the GPU, sets one blend and depth state for the whole
 * list, then goes through the batches in order, switching program only when the particle kind
 * changes. Billboard batches share one vertex array; a mesh batch uses one kept per mesh, whose
 * instance pointers are moved to the batch's data. The uploads must come before the batch loop,
 * because batches refer to that data by position.
 */
#include "engine/render/gl/GlParticleRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderingData.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlResources.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <vector>

namespace fe::gl {

namespace {

// Both shaders live in assets/shaders with the others; Find loads each once.
const Shader& BillboardShader() {
    return *Shader::Find("particles_billboard");
}

const Shader& MeshShader() {
    return *Shader::Find("particles_mesh");
}

// Orphans the buffer before writing, so a draw still reading last camera's data never stalls us.
void Stream(GLenum target, std::size_t& capacity, std::size_t bytes, const void* data) {
    // Growth adds half as a margin: 1000 bytes needed gives a capacity of 1500, and a later 1400
    // leaves it there. It never shrinks.
    if (bytes > capacity) capacity = bytes + bytes / 2;
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

} // namespace

GlParticleRenderer::GlParticleRenderer() {
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glGenBuffers(1, &quadIbo_);
    glGenBuffers(1, &instanceVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
    auto stride = static_cast<GLsizei>(sizeof(ParticleVertex));
    VertexAttribute(0, 3, stride, offsetof(ParticleVertex, position));
    VertexAttribute(2, 2, stride, offsetof(ParticleVertex, uv));
    VertexAttribute(3, 4, stride, offsetof(ParticleVertex, color));
    glBindVertexArray(0);
}

GlParticleRenderer::~GlParticleRenderer() {
    if (!ContextAlive()) return;
    for (auto& [key, mesh] : meshes_)
        glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &quadVbo_);
    glDeleteBuffers(1, &quadIbo_);
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteVertexArrays(1, &quadVao_);
}

GLuint GlParticleRenderer::MeshVertexArray(const std::shared_ptr<Mesh>& mesh) {
    const GlMesh& gm = UploadMesh(*mesh);
    auto& array = meshes_[mesh.get()];
    // A new mesh can reuse the address of a dead one, so the weak owner is checked as well as the
    // key. The buffer names are compared because a mesh given new GL buffers would leave this
    // array pointing at the old ones.
    if (array.vao && array.owner.lock() == mesh && array.vbo == gm.vbo && array.ibo == gm.ibo)
        return array.vao;
    if (!array.vao) glGenVertexArrays(1, &array.vao);
    array.owner = mesh;
    array.vbo = gm.vbo;
    array.ibo = gm.ibo;
    glBindVertexArray(array.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gm.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gm.ibo);
    MeshVertexLayout();
    // An attribute pointer records the array buffer bound at the time of the call, so this bind
    // separates mesh slots 0 to 3 from the instance slots.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    auto instanceStride = static_cast<GLsizei>(sizeof(ParticleInstance));
    // A matrix attribute fills four slots, one per column: 4 to 7, at 0, 16, 32 and 48 bytes into
    // the model. Divisor 1 advances them once per instance instead of once per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        VertexAttribute(4 + column, 4, instanceStride,
                        offsetof(ParticleInstance, model) + column * sizeof(glm::vec4));
        glVertexAttribDivisor(4 + column, 1);
    }
    VertexAttribute(8, 4, instanceStride, offsetof(ParticleInstance, color));
    glVertexAttribDivisor(8, 1);
    glBindVertexArray(0);
    return array.vao;
}

void GlParticleRenderer::DropDead() {
    images_.DropDead();
    std::erase_if(meshes_, [](auto& entry) {
        if (!entry.second.owner.expired()) return false;
        glDeleteVertexArrays(1, &entry.second.vao);
        return true;
    });
}

void GlParticleRenderer::UploadQuads(const ParticleDrawList& list) {
    // The index buffer binding is part of the vertex array, so quadVao_ must be bound before the
    // index buffer is touched below.
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    Stream(GL_ARRAY_BUFFER, quadVboBytes_, list.vertices.size() * sizeof(ParticleVertex),
           list.vertices.data());
    std::size_t quads = list.QuadCount();
    if (quads > indexedQuads_) { // the index pattern only ever grows
        // 300 quads make room for 450, and 100 get the minimum of 256; the pattern is not rebuilt
        // until a list exceeds that.
        indexedQuads_ = std::max<std::size_t>(quads + quads / 2, 256);
        std::vector<std::uint32_t> indices;
        indices.reserve(indexedQuads_ * 6);
        // Four vertices make a quad, and its two triangles share a diagonal: quad 1 gets 4, 5, 6,
        // 6, 7, 4.
        for (std::uint32_t q = 0; q < indexedQuads_; ++q)
            for (std::uint32_t k : {0u, 1u, 2u, 2u, 3u, 0u})
                indices.push_back(q * 4 + k);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
}

void GlParticleRenderer::UploadInstances(const ParticleDrawList& list) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    Stream(GL_ARRAY_BUFFER, instanceBytes_, list.instances.size() * sizeof(ParticleInstance),
           list.instances.data());
}

// Uniform values live in the program and glUniform writes to the current one, so Draw calls this
// after each glUseProgram.
void GlParticleRenderer::SetFrameUniforms(GLuint program, const RenderingData& data) const {
    auto set3 = [program](const char* name, const glm::vec3& v) {
        glUniform3fv(glGetUniformLocation(program, name), 1, glm::value_ptr(v));
    };
    glUniformMatrix4fv(glGetUniformLocation(program, "fe_ViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(data.viewProjection));
    set3("fe_LightDirection", data.lighting.towardsLight);
    set3("fe_LightColor", data.lighting.lightColor);
    set3("fe_AmbientSky", data.lighting.ambientSky);
    set3("fe_AmbientGround", data.lighting.ambientGround);
}

int GlParticleRenderer::Draw(const ParticleDrawList& list, const RenderingData& data, GLuint whiteTexture) {
    DropDead();
    if (list.Empty()) return 0;
    if (!list.vertices.empty()) UploadQuads(list);
    if (!list.instances.empty()) UploadInstances(list);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Output (0.5, 0, 0) with alpha 0.5 hides half of what is behind it; the same colour with
    // alpha 0 simply adds to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);

    // Both are fetched before the loop because building a program for the first time changes the
    // current one, which would put the tracking in "current" out of step.
    GLuint billboard = Program(BillboardShader()).id, mesh = Program(MeshShader()).id;
    GLuint current = 0;
    int calls = 0;
    for (const ParticleBatch& batch : list.batches) {
        bool isMesh = batch.mode == ParticleRenderMode::Mesh;
        GLuint program = isMesh ? mesh : billboard;
        if (program != current) {
            glUseProgram(program);
            SetFrameUniforms(program, data);
            current = program;
        }
        glUniform1f(glGetUniformLocation(program, "_Additive"),
                    batch.blend == ParticleBlendMode::Additive ? 1.0f : 0.0f);
        glUniform4fv(glGetUniformLocation(program, "_Tint"), 1, glm::value_ptr(batch.tint));
        if (batch.texture)
            images_.Bind(batch.texture);
        else
            glBindTexture(GL_TEXTURE_2D, whiteTexture);
        if (isMesh) {
            auto indices = static_cast<GLsizei>(batch.mesh->Indices().size());
            if (indices == 0) continue;
            glBindVertexArray(MeshVertexArray(batch.mesh));
            // The instance attributes start at the batch's first placement.
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
            // OpenGL 3.3 has no draw call with a base instance, so the pointers themselves are
            // moved; the divisors set in MeshVertexArray stay as they were.
            std::size_t base = static_cast<std::size_t>(batch.first) * sizeof(ParticleInstance);
            auto instanceStride = static_cast<GLsizei>(sizeof(ParticleInstance));
            for (GLuint column = 0; column < 4; ++column)
                VertexAttribute(4 + column, 4, instanceStride,
                                base + offsetof(ParticleInstance, model) + column * sizeof(glm::vec4));
            VertexAttribute(8, 4, instanceStride, base + offsetof(ParticleInstance, color));
            glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(batch.count));
        } else {
            glBindVertexArray(quadVao_);
            // first and count are in quads: first = 10 starts at index 60, which is byte 240.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count * 6), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<std::uintptr_t>(batch.first) * 6 *
                                                   sizeof(std::uint32_t)));
        }
        ++calls;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    return calls;
}

} // namespace fe::gl
