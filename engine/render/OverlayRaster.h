#pragma once
// Draws an overlay draw list in software into an RGB picture: the UI looked at, and checked, without
// a GPU. Images only (a GPU texture draws nothing); straight-alpha blending as the renderer does.

#include "engine/core/PixelImage.h"
#include "engine/render/Overlay.h"

#include <glm/vec3.hpp>

#include <vector>

namespace fe {

class OverlayRaster {
public:
    OverlayRaster(int width, int height, glm::vec3 background);

    void Draw(const OverlayDrawList& list);
    // Row 0 at the top, as in a PNG.
    glm::vec3 At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    PixelImage Image() const;

private:
    int width_, height_;
    std::vector<glm::vec3> pixels_;
};

} // namespace fe
