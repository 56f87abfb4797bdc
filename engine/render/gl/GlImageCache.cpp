#include "engine/render/gl/GlImageCache.h"

#include "engine/render/gl/GlResources.h"

namespace fe::gl {

GlImageCache::~GlImageCache() {
    if (!ContextAlive()) return;
    for (auto& [key, image] : images_)
        glDeleteTextures(1, &image.texture);
}

GLuint GlImageCache::Bind(const std::shared_ptr<const PixelImage>& image) {
    auto& cached = images_[image.get()];
    if (cached.owner.expired() || cached.owner.lock() != image) { // new image (or a reused address)
        if (!cached.texture) glGenTextures(1, &cached.texture);
        cached.owner = image;
        cached.version = image->version + 1; // force the upload below
    }
    glBindTexture(GL_TEXTURE_2D, cached.texture);
    if (cached.version != image->version) {
        Upload(*image);
        cached.version = image->version;
    }
    return cached.texture;
}

void GlImageCache::Upload(const PixelImage& image) const {
    // Mipmaps keep far, tiny particle sprites from sparkling; UI art is drawn near its own size.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter_ == Filter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go in top first, so v = 0 samples the top of the image. An image whose pixels do not match
    // its size uploads as one white texel rather than reading past its buffer.
    bool complete = image.width > 0 && image.height > 0 &&
                    image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4;
    static const std::uint8_t kWhite[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, complete ? image.width : 1, complete ? image.height : 1, 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, complete ? image.rgba.data() : kWhite);
    if (filter_ == Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlImageCache::DropDead() {
    std::erase_if(images_, [](auto& entry) {
        if (!entry.second.owner.expired()) return false;
        glDeleteTextures(1, &entry.second.texture);
        return true;
    });
}

} // namespace fe::gl
