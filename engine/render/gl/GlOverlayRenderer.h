#pragma once
// Draws the UI overlay's triangle list over the frame: pixel-space orthographic projection, straight
// alpha blending, scissor rectangles for clipped commands, and main-memory images uploaded on first
// use and again whenever their version changes.

#include "engine/render/Overlay.h"

#include <epoxy/gl.h>

#include <map>
#include <memory>

namespace fe::gl {

class GlOverlayRenderer {
public:
    GlOverlayRenderer();
    ~GlOverlayRenderer();
    GlOverlayRenderer(const GlOverlayRenderer&) = delete;
    GlOverlayRenderer& operator=(const GlOverlayRenderer&) = delete;

    void Draw(const OverlayDrawList& list, glm::ivec2 screenSize, GLuint whiteTexture);
    std::size_t CachedImages() const { return images_.size(); }

private:
    struct CachedImage {
        std::weak_ptr<const PixelImage> owner;
        GLuint texture = 0;
        std::uint64_t version = 0;
    };
    GLuint ImageTexture(const std::shared_ptr<const PixelImage>& image);
    void DropDeadImages();

    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::size_t vboBytes_ = 0, iboBytes_ = 0;
    std::map<const PixelImage*, CachedImage> images_;
};

} // namespace fe::gl
