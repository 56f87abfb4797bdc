#include "engine/render/Sprite.h"

#include <stdexcept>

namespace fe {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const glm::vec4& rect,
                                       glm::vec2 pivot) {
    if (!texture) throw std::invalid_argument("a sprite needs a texture");
    auto sprite = std::make_shared<Sprite>();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, glm::vec2 pivot) {
    if (!texture) throw std::invalid_argument("a sprite needs a texture");
    glm::vec4 rect{0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Create(std::move(texture), rect, pivot);
}

glm::vec4 Sprite::UvRect() const {
    float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
    return {rect_.x / w, rect_.y / h, (rect_.x + rect_.z) / w, (rect_.y + rect_.w) / h};
}

} // namespace fe
