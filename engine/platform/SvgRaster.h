#pragma once
// Turns SVG text into RGBA pixels at any size: librsvg and cairo on the desktop, the browser's own
// SVG renderer in the web build. SvgDocument keeps the sizes it drew; this class only draws.

#include "engine/core/PixelImage.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace fe {

class SvgRaster {
public:
    // Throws std::runtime_error naming `name` when the text is not a valid SVG or has no size.
    SvgRaster(const std::string& svg, const std::string& name);
    ~SvgRaster();
    SvgRaster(const SvgRaster&) = delete;
    SvgRaster& operator=(const SvgRaster&) = delete;

    // Size in SVG user units (its width/height or viewBox).
    glm::vec2 IntrinsicSize() const { return intrinsic_; }
    // The drawing stretched to exactly width x height straight-alpha pixels; nullptr while the
    // renderer is not ready to draw it yet (the browser decodes an unseen drawing in the background).
    std::shared_ptr<PixelImage> Draw(int width, int height);

private:
    void* handle_ = nullptr;
    glm::vec2 intrinsic_{0.0f};
};

} // namespace fe
