#pragma once
// Draws the UI overlay's triangle list over the frame: pixel-space orthographic projection, straight
// alpha blending, scissor rectangles for clipped commands, and main-memory images uploaded on first
// use and again whenever their version changes.

#include "engine/render/Overlay.h"
#include "engine/render/gl/GlImageCache.h"

#include "engine/render/gl/GlApi.h"

namespace fe::gl {

class GlOverlayRenderer {
public:
    GlOverlayRenderer();
    ~GlOverlayRenderer();
    GlOverlayRenderer(const GlOverlayRenderer&) = delete;
    GlOverlayRenderer& operator=(const GlOverlayRenderer&) = delete;

    void Draw(const OverlayDrawList& list, glm::ivec2 screenSize, GLuint whiteTexture);

private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::size_t vboBytes_ = 0, iboBytes_ = 0;
    GlImageCache images_{GlImageCache::Filter::Linear};
};

} // namespace fe::gl
