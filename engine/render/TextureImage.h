#pragma once
// Turns the CPU pixels of a texture (a screen capture: bottom row first) into a PixelImage (top row
// first) for PNG encoding or the interface, optionally cut to a rectangle such as the centred square of
// a photo. Opaque by default, so a photo never turns see-through where the scene left alpha below one.

#include "engine/render/Overlay.h"

#include <glm/vec4.hpp>

#include <memory>

namespace fe {

struct Sprite;
class Texture;

class TextureImage {
public:
    // Null (and an error logged) when the texture holds no CPU pixels.
    static std::shared_ptr<PixelImage> Read(const Texture& texture, bool opaque = true);
    // rect: x, y from the texture's bottom-left, width, height in pixels; clipped to the texture.
    // Null when nothing of it lies inside.
    static std::shared_ptr<PixelImage> Read(const Texture& texture, const glm::ivec4& rect,
                                            bool opaque = true);
    // The sprite's rectangle of its texture.
    static std::shared_ptr<PixelImage> Read(const Sprite& sprite, bool opaque = true);
    // A side x side square from the middle of the texture; a side larger than the texture's shorter
    // edge is cut to that edge.
    static std::shared_ptr<PixelImage> CenteredSquare(const Texture& texture, int side, bool opaque = true);
};

} // namespace fe
