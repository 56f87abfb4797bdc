#pragma once
// An off-screen image the GPU draws into: a colour texture and an optional depth texture, described by
// a descriptor (size, colour format, depth bits, filtering). Cameras, temporary targets of command
// buffers and screen captures use it.

#include "engine/render/Texture.h"

#include <memory>

namespace fe {

struct RenderTextureDescriptor {
    int width = 0;
    int height = 0;
    TextureFormat colorFormat = TextureFormat::RGBA8;
    int depthBits = 0; // 0 or 24
    FilterMode filter = FilterMode::Bilinear;
    bool operator==(const RenderTextureDescriptor&) const = default;
};

class RenderTarget {
public:
    explicit RenderTarget(const RenderTextureDescriptor& descriptor);

    const RenderTextureDescriptor& Descriptor() const { return descriptor_; }
    int Width() const { return descriptor_.width; }
    int Height() const { return descriptor_.height; }
    const std::shared_ptr<Texture>& ColorTexture() const { return color_; }
    const std::shared_ptr<Texture>& DepthTexture() const { return depth_; } // null without depth

private:
    RenderTextureDescriptor descriptor_;
    std::shared_ptr<Texture> color_;
    std::shared_ptr<Texture> depth_;
};

} // namespace fe
