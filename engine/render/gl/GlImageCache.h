#pragma once
// GPU copies of main-memory images (UI art, glyph atlases, particle sprites): uploaded on first use
// and again whenever an image's version changes, deleted once the image itself is gone.

#include "engine/render/Overlay.h"

#include "engine/render/gl/GlApi.h"

#include <map>
#include <memory>

namespace fe::gl {

class GlImageCache {
public:
    enum class Filter { Linear, Mipmapped };

    explicit GlImageCache(Filter filter) : filter_(filter) {}
    ~GlImageCache();
    GlImageCache(const GlImageCache&) = delete;
    GlImageCache& operator=(const GlImageCache&) = delete;

    // Binds the image's texture to GL_TEXTURE_2D, uploading it first if it is new or changed.
    GLuint Bind(const std::shared_ptr<const PixelImage>& image);
    // Once a frame: frees the textures of images nobody holds any more.
    void DropDead();
    std::size_t Size() const { return images_.size(); }

private:
    struct CachedImage {
        std::weak_ptr<const PixelImage> owner;
        GLuint texture = 0;
        std::uint64_t version = 0;
    };
    void Upload(const PixelImage& image) const;

    Filter filter_;
    std::map<const PixelImage*, CachedImage> images_;
};

} // namespace fe::gl
