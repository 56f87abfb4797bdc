#pragma once
// A picture UI images draw and captures hand back: a CPU image, a GPU texture (captured photos) or a
// vector drawing that is rasterised at the size it is drawn, with the rectangle of it to show.
// `border` marks the edges a sliced image keeps unstretched.

#include "engine/core/PixelImage.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>

namespace fe {

class SvgDocument;
class Texture;

struct Sprite {
    std::shared_ptr<const PixelImage> image;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<SvgDocument> svg;
    glm::vec4 uvRect{0, 0, 1, 1}; // x, y, width, height of the image part; (0,0) is top-left
    glm::vec2 size{0.0f};         // natural size in canvas units
    glm::vec4 border{0.0f};       // left, bottom, right, top in canvas units

    static std::shared_ptr<Sprite> FromImage(std::shared_ptr<const PixelImage> image);
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, glm::vec2 size);
    float Aspect() const { return size.y > 0 ? size.x / size.y : 1.0f; }
};

} // namespace fe
