#include "engine/render/gl/GlOverlayRenderer.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlResources.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace fe::gl {

GlOverlayRenderer::GlOverlayRenderer() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    auto stride = static_cast<GLsizei>(sizeof(OverlayVertex));
    VertexAttribute(0, 2, stride, offsetof(OverlayVertex, position));
    VertexAttribute(2, 2, stride, offsetof(OverlayVertex, uv));
    VertexAttribute(3, 4, stride, offsetof(OverlayVertex, color));
    glBindVertexArray(0);
}

GlOverlayRenderer::~GlOverlayRenderer() {
    if (!ContextAlive()) return;
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlOverlayRenderer::Draw(const OverlayDrawList& list, glm::ivec2 screen, GLuint whiteTexture) {
    images_.DropDead();
    if (list.commands.empty() || list.indices.empty()) return;
    auto& program = Program(*Shader::Find("overlay"));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program.id);
    glm::mat4 ortho = glm::ortho(0.0f, static_cast<float>(screen.x), 0.0f, static_cast<float>(screen.y));
    glUniformMatrix4fv(program.engine.projection, 1, GL_FALSE, glm::value_ptr(ortho));

    glBindVertexArray(vao_);
    std::size_t vb = list.vertices.size() * sizeof(OverlayVertex),
                ib = list.indices.size() * sizeof(std::uint32_t);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    if (vb > vboBytes_) {
        vboBytes_ = vb * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboBytes_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vb), list.vertices.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    if (ib > iboBytes_) {
        iboBytes_ = ib * 2;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(iboBytes_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ib), list.indices.data());

    glActiveTexture(GL_TEXTURE0);
    for (std::size_t i = list.coverFrom.value_or(0); i < list.commands.size(); ++i) {
        const OverlayCommand& c = list.commands[i];
        if (c.indexCount == 0) continue;
        float flip = 0.0f;
        if (c.image) {
            images_.Bind(c.image);
        } else if (c.texture) {
            glBindTexture(GL_TEXTURE_2D, TextureId(*c.texture));
            flip = 1.0f; // engine textures keep their first row at the bottom
        } else {
            glBindTexture(GL_TEXTURE_2D, whiteTexture);
        }
        glUniform1f(program.engine.flipV, flip);
        if (c.clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(c.clip->x, c.clip->y, std::max(c.clip->z, 0), std::max(c.clip->w, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::uintptr_t>(c.firstIndex) * sizeof(std::uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

} // namespace fe::gl
