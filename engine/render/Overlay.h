#pragma once
// The seam between the UI and the renderer: each frame, overlay sources (the UI canvases) fill a draw
// list of tinted, textured triangles in screen pixels, and the renderer draws it over the 3D view.
// The UI never touches GL; tests read the list directly.

#include "engine/core/PixelImage.h"
#include "engine/core/World.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace fe {

class Texture; // a GPU texture (render targets, captured photos)

struct OverlayVertex {
    glm::vec2 position; // screen pixels, origin bottom-left
    glm::vec2 uv;       // (0,0) top-left of the image
    glm::vec4 color;    // straight (not premultiplied) RGBA
};

struct OverlayCommand {
    std::shared_ptr<const PixelImage> image; // neither image nor texture: plain colour
    std::shared_ptr<Texture> texture;
    std::optional<glm::ivec4> clip; // x, y, width, height in screen pixels
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct OverlayDrawList {
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<OverlayCommand> commands;
    // An opaque graphic over the whole screen hides the 3D view and every command before this one
    // (a full-screen page): nothing under it need be drawn.
    std::optional<std::size_t> coverFrom;
    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
        coverFrom.reset();
    }
};

class OverlaySource {
public:
    virtual ~OverlaySource() = default;
    // Appends this source's triangles; screenSize is the drawable size in pixels.
    virtual void BuildOverlay(OverlayDrawList& list, glm::vec2 screenSize) = 0;
    virtual int OverlayOrder() const { return 0; } // lower draws first
};

// Sources register here; the renderer draws them in order after the 3D view.
class OverlayRegistry : public WorldService {
public:
    explicit OverlayRegistry(World&) {}
    void Add(OverlaySource* source) { sources_.push_back(source); }
    void Remove(OverlaySource* source) { std::erase(sources_, source); }
    void Build(OverlayDrawList& list, glm::vec2 screenSize) {
        list.Clear();
        auto ordered = sources_;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](auto* a, auto* b) { return a->OverlayOrder() < b->OverlayOrder(); });
        for (auto* s : ordered)
            s->BuildOverlay(list, screenSize);
    }

private:
    std::vector<OverlaySource*> sources_;
};

} // namespace fe
