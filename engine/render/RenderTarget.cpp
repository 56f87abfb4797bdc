/*
 * Allocates the textures behind an off-screen target, both at the descriptor's size.
 */
#include "engine/render/RenderTarget.h"

namespace fe {

RenderTarget::RenderTarget(const RenderTextureDescriptor& descriptor) : descriptor_(descriptor) {
    color_ = std::make_shared<Texture>(descriptor.width, descriptor.height, descriptor.colorFormat);
    color_->filter = descriptor.filter;
    // Any positive depthBits gives Depth24; zero or less leaves depth_ null.
    if (descriptor.depthBits > 0) {
        depth_ = std::make_shared<Texture>(descriptor.width, descriptor.height, TextureFormat::Depth24);
        depth_->filter = FilterMode::Point;
    }
}

} // namespace fe
