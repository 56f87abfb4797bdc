#pragma once
// The OpenGL entry points the renderer uses: desktop OpenGL 3.3 core through libepoxy, or OpenGL ES 3.0
// (WebGL 2) in the browser build. The few calls the two spell differently go through here.

#if FROSTOVA_GLES
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include <string>

namespace fe::gl {

// The first line of every shader stage: its GLSL version, and the precisions ES asks for.
const char* ShaderPrelude();
// False when the context is older than the renderer needs, with what it offers in `offered`.
bool ContextSupported(std::string& offered);
bool HasExtension(const char* name);
void ClearDepth(float depth);
// Gives the bound 2D texture 8-bit RGBA storage to draw into, its pixels undefined. Desktop GL lays it
// out BGRA: Mesa's software rasteriser then upscales the scene to the window on its fast path for
// flat textured rectangles, which reads BGRA only. ES has no BGRA.
void RenderTargetStorageRgba8(GLsizei width, GLsizei height);
// Names the program's colour output 0 (desktop GL; ES has one output, which is 0 anyway).
void BindFragmentOutput(GLuint program, const char* name);
// Named groups for GPU debuggers where the context has them.
void PushDebugGroup(const char* name);
void PopDebugGroup();
// True for OpenGL ES: no buffer mapping for reading, no fragment output binding, plain uniforms.
bool IsEs();

} // namespace fe::gl
