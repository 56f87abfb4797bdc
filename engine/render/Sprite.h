#pragma once
// A rectangle of a texture with a pivot: what UI images show and what a screen capture hands back.

#include "engine/render/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>

namespace fe {

class Sprite {
public:
    // rect: x, y, width, height in pixels from the texture's bottom-left; pivot: 0..1 within the rect.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const glm::vec4& rect,
                                          glm::vec2 pivot = {0.5f, 0.5f});
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, glm::vec2 pivot = {0.5f, 0.5f});

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const glm::vec4& Rect() const { return rect_; }
    glm::vec2 Pivot() const { return pivot_; }
    glm::vec2 Size() const { return {rect_.z, rect_.w}; }
    // UVs of the rect's corners (bottom-left, top-right) in GL's convention (v up).
    glm::vec4 UvRect() const;

private:
    std::shared_ptr<Texture> texture_;
    glm::vec4 rect_{0.0f};
    glm::vec2 pivot_{0.5f};
};

} // namespace fe
