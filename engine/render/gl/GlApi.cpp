#include "engine/render/gl/GlApi.h"

#include <cstring>

namespace fe::gl {

#if FROSTOVA_GLES

const char* ShaderPrelude() {
    return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
}

bool ContextSupported(std::string& offered) {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    offered = version ? version : "no context";
    return version && std::strstr(version, "OpenGL ES 3") != nullptr;
}

bool HasExtension(const char* name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i)
        if (std::strcmp(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i)), name) == 0)
            return true;
    return false;
}

void ClearDepth(float depth) {
    glClearDepthf(depth);
}

void RenderTargetStorageRgba8(GLsizei width, GLsizei height) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void BindFragmentOutput(GLuint, const char*) {}
void PushDebugGroup(const char*) {}
void PopDebugGroup() {}

bool IsEs() {
    return true;
}

#else

const char* ShaderPrelude() {
    return "#version 330 core\n";
}

bool ContextSupported(std::string& offered) {
    // epoxy gives the version as major times ten plus minor, so 33 reads as "3.3".
    offered = std::to_string(epoxy_gl_version() / 10) + "." + std::to_string(epoxy_gl_version() % 10);
    return epoxy_gl_version() >= 33 && epoxy_is_desktop_gl();
}

bool HasExtension(const char* name) {
    return epoxy_has_gl_extension(name);
}

void ClearDepth(float depth) {
    glClearDepth(depth);
}

void RenderTargetStorageRgba8(GLsizei width, GLsizei height) {
    // An unsized format takes the layout of the data it is given.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
}

// Takes effect at the program's next link, so call it before linking.
void BindFragmentOutput(GLuint program, const char* name) {
    glBindFragDataLocation(program, 0, name);
}

namespace {
bool HasDebugGroups() {
    // Asked once, on the first call, which needs a current context.
    static const bool has = HasExtension("GL_KHR_debug");
    return has;
}
} // namespace

void PushDebugGroup(const char* name) {
    if (HasDebugGroups()) glPushDebugGroup(GL_DEBUG_SOURCE_APPLICATION, 0, -1, name);
}

void PopDebugGroup() {
    if (HasDebugGroups()) glPopDebugGroup();
}

bool IsEs() {
    return false;
}

#endif

} // namespace fe::gl
