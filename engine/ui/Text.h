#pragma once
// A text label: UTF-8 text shaped with HarfBuzz and drawn from the font's glyph atlas at the pixel
// size it covers on screen. Alignment in both directions, word wrapping inside the rectangle, and an
// outline or drop shadow so labels stay readable over busy backgrounds.

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>
#include <vector>

namespace fe {

class Text : public Graphic {
public:
    enum class HorizontalAlign { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };
    enum class Effect { None, Outline, Shadow };

    Text() { raycastTarget_ = false; } // labels let presses through to their button

    const std::string& Content() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    std::shared_ptr<Font> FontFace() const;
    void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
    void SetAlignment(HorizontalAlign h, VerticalAlign v) {
        hAlign_ = h;
        vAlign_ = v;
    }
    HorizontalAlign HorizontalAlignment() const { return hAlign_; }
    VerticalAlign VerticalAlignment() const { return vAlign_; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool v) { wrap_ = v; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v) { lineSpacing_ = v; }
    // Outline thickness or shadow offset in canvas units.
    void SetEffect(Effect effect, glm::vec4 color = {0, 0, 0, 0.6f}, float distance = 3.0f) {
        effect_ = effect;
        effectColor_ = color;
        effectDistance_ = distance;
    }
    Effect TextEffect() const { return effect_; }

    // The text broken into lines as drawn at the given scale (for tests and sizing).
    std::vector<std::string> Lines(float pixelsPerUnit = 1.0f) const;
    // Width of the widest line and the height of all lines, in canvas units.
    glm::vec2 PreferredSize(float pixelsPerUnit = 1.0f) const;

    void Populate(UiMesh& mesh, float pixelsPerUnit) override;

private:
    struct Line {
        std::size_t begin, end; // glyph range
        float width;            // pixels, without trailing spaces
        std::size_t textBegin, textEnd;
    };
    struct Layout {
        std::vector<Font::ShapedGlyph> glyphs;
        std::vector<Line> lines;
        int pixelSize;
        Font::Metrics metrics;
    };
    Layout MakeLayout(Font& font, float pixelsPerUnit) const;
    // Shaping is the costly part; a label that did not change reuses its last layout.
    const Layout& CachedLayout(Font& font, float pixelsPerUnit) const;
    void Emit(UiMesh& mesh, Font& font, const Layout& layout, float pixelsPerUnit, glm::vec2 offset,
              glm::vec4 color) const;

    std::string text_;
    float fontSize_ = 48.0f;
    mutable std::shared_ptr<Font> font_;
    HorizontalAlign hAlign_ = HorizontalAlign::Center;
    VerticalAlign vAlign_ = VerticalAlign::Middle;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    Effect effect_ = Effect::None;
    glm::vec4 effectColor_{0, 0, 0, 0.6f};
    float effectDistance_ = 3.0f;

    struct LayoutKey {
        std::string text;
        const Font* font = nullptr;
        float fontSize = 0, width = 0, pixelsPerUnit = 0;
        bool wrap = false;
        bool operator==(const LayoutKey&) const = default;
    };
    mutable LayoutKey cachedKey_;
    mutable Layout cached_;
    mutable bool hasCached_ = false;
};

} // namespace fe
