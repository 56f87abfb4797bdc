/*
 * Builds sprites from a CPU image, whose pixel size becomes the sprite's size, or from a texture
 * with a size given by the caller.
 */
#include "engine/render/Sprite.h"

namespace fe {

std::shared_ptr<Sprite> Sprite::FromImage(std::shared_ptr<const PixelImage> image) {
    auto sprite = std::make_shared<Sprite>();
    // Read before the move below; image must not be null.
    sprite->size = {static_cast<float>(image->width), static_cast<float>(image->height)};
    sprite->image = std::move(image);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, glm::vec2 size) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->size = size;
    return sprite;
}

} // namespace fe
