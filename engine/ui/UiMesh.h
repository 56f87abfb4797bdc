#pragma once
// Triangles one graphic hands to its canvas, in the graphic's local rectangle space. The canvas moves
// them to screen pixels and batches them into the overlay draw list.

#include "engine/render/Overlay.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace fe {

struct UiMesh {
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::shared_ptr<const PixelImage> image;
    std::shared_ptr<Texture> texture;

    void Clear() {
        vertices.clear();
        indices.clear();
        image.reset();
        texture.reset();
    }
    // Corners bottom-left and top-right; uv given for the top-left and bottom-right corners.
    void AddQuad(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight, glm::vec4 color) {
        auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({{lo.x, lo.y}, {uvTopLeft.x, uvBottomRight.y}, color});
        vertices.push_back({{lo.x, hi.y}, {uvTopLeft.x, uvTopLeft.y}, color});
        vertices.push_back({{hi.x, hi.y}, {uvBottomRight.x, uvTopLeft.y}, color});
        vertices.push_back({{hi.x, lo.y}, {uvBottomRight.x, uvBottomRight.y}, color});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    void AddTriangle(const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c) {
        auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c});
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }
};

} // namespace fe
