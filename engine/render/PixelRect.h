#pragma once
// A rectangle of whole pixels of a render target, from its bottom-left corner (x right, y up). Clears
// and blits can be confined to one so a pass pays only for the part of the screen it changes.

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace fe {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The smallest rectangle of whole pixels around the area from `min` to `max` (pixel units).
    static PixelRect Enclosing(glm::vec2 min, glm::vec2 max) {
        int x0 = static_cast<int>(std::floor(min.x)), y0 = static_cast<int>(std::floor(min.y));
        int x1 = static_cast<int>(std::ceil(max.x)), y1 = static_cast<int>(std::ceil(max.y));
        return {x0, y0, x1 - x0, y1 - y0};
    }

    bool Empty() const { return width <= 0 || height <= 0; }
    // Grown by `by` pixels on every side (an empty rectangle stays empty).
    PixelRect Expanded(int by) const {
        if (Empty()) return {};
        return {x - by, y - by, width + 2 * by, height + 2 * by};
    }
    // The part that lies inside a target of the given size.
    PixelRect ClampedTo(int targetWidth, int targetHeight) const {
        int x0 = std::max(x, 0), y0 = std::max(y, 0);
        int x1 = std::min(x + width, targetWidth), y1 = std::min(y + height, targetHeight);
        if (x1 <= x0 || y1 <= y0) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    bool operator==(const PixelRect&) const = default;
};

} // namespace fe
