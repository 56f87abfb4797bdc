/*
 * Breaks a string into lines of shaped glyphs and emits them as textured quads. MakeLayout works
 * in pixels at the rounded font size, CachedLayout keeps its last result, and Lines, PreferredSize
 * and Populate all read from that one cache. Emit divides by the pixels per unit to get back to
 * canvas units and runs once per copy of the text, so effects are extra passes with an offset and
 * colour. Glyph rectangles depend on the font's atlas, which can change while emitting, so
 * Populate checks it afterwards.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace fe {

std::shared_ptr<Font> Text::FontFace() const {
    // Chosen on first use rather than in the constructor; font_ is mutable so that const measuring
    // calls can do this.
    if (!font_) font_ = Font::Default();
    return font_;
}

Text::Layout Text::MakeLayout(Font& font, float pixelsPerUnit) const {
    Layout layout;
    // Glyphs need a whole pixel size of at least 1: 48 units at a scale of 0.33 is 15.84 and
    // becomes 16.
    layout.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * pixelsPerUnit)));
    layout.metrics = font.GetMetrics(layout.pixelSize);
    float maxWidth = wrap_ && Rect() ? Rect()->Rect().width * pixelsPerUnit : 1e30f;

    std::size_t start = 0;
    // The comparison includes the end of the text, so an empty string gives one empty line and
    // "a\n" gives two.
    while (start <= text_.size()) {
        std::size_t stop = text_.find('\n', start);
        if (stop == std::string::npos) stop = text_.size();
        auto shaped = font.Shape(std::string_view(text_).substr(start, stop - start), layout.pixelSize);
        std::size_t base = layout.glyphs.size();
        for (auto& g : shaped) {
            // Shape saw just this paragraph, so its cluster offsets are shifted to index text_, as
            // isSpace and the text ranges in Lines require.
            g.cluster += static_cast<std::uint32_t>(start);
            layout.glyphs.push_back(g);
        }
        std::size_t end = layout.glyphs.size();
        auto isSpace = [&](std::size_t i) { return text_[layout.glyphs[i].cluster] == ' '; };
        auto clusterAt = [&](std::size_t i) { return i < end ? layout.glyphs[i].cluster : stop; };
        auto addLine = [&](std::size_t b, std::size_t e) {
            float width = 0, pen = 0;
            for (std::size_t i = b; i < e; ++i) {
                pen += layout.glyphs[i].advance;
                // The width stops at the last glyph that is no space, so trailing spaces do not
                // shift centred or right-aligned text: "ab " with advances of 10 is 20 wide.
                if (!isSpace(i)) width = pen;
            }
            layout.lines.push_back({b, e, width, clusterAt(b), clusterAt(e)});
        };

        // Greedy word wrap: break after the last space that still fits; a word longer than the
        // line breaks between letters.
        std::size_t lineBegin = base;
        std::size_t lastBreak = 0; // glyph after a space, 0 = none
        float pen = 0;
        for (std::size_t i = base; i < end; ++i) {
            float advance = layout.glyphs[i].advance;
            // A space never starts a new line, and i > lineBegin leaves at least one glyph on a
            // line, so even a tiny width makes progress.
            if (!isSpace(i) && pen + advance > maxWidth && i > lineBegin) {
                // With a limit of 50 and advances of 10, "aaa bbb" overflows at the second b:
                // lastBreak is 4, the line takes "aaa " and the next begins at the first b.
                std::size_t cut = lastBreak > lineBegin ? lastBreak : i;
                std::size_t lineEnd = cut;
                addLine(lineBegin, lineEnd);
                lineBegin = cut;
                while (lineBegin < end && isSpace(lineBegin) && lineBegin < i)
                    ++lineBegin;
                lastBreak = 0;
                pen = 0;
                // Glyphs between the cut and i move to the new line, so their advances are counted
                // again before i is added.
                for (std::size_t j = lineBegin; j < i; ++j)
                    pen += layout.glyphs[j].advance;
            }
            pen += advance;
            if (isSpace(i)) lastBreak = i + 1;
        }
        addLine(lineBegin, end);
        start = stop + 1;
    }
    return layout;
}

const Text::Layout& Text::CachedLayout(Font& font, float pixelsPerUnit) const {
    // Holds what the layout depends on. Line spacing, alignment, colour and effect are applied
    // later, so changing them needs no new shaping. Anything new that MakeLayout reads must be
    // added here.
    LayoutKey key{text_,         &font, fontSize_, wrap_ && Rect() ? Rect()->Rect().width : 0.0f,
                  pixelsPerUnit, wrap_};
    if (!hasCached_ || !(key == cachedKey_)) {
        cached_ = MakeLayout(font, pixelsPerUnit);
        cachedKey_ = std::move(key);
        hasCached_ = true;
    }
    // Refers to the single cached layout, which a later call with a different key overwrites.
    return cached_;
}

std::vector<std::string> Text::Lines(float pixelsPerUnit) const {
    std::vector<std::string> out;
    for (auto& line : CachedLayout(*FontFace(), pixelsPerUnit).lines) {
        // The range is in bytes of text_, taken from the glyph clusters.
        std::string s = text_.substr(line.textBegin, line.textEnd - line.textBegin);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\n'))
            s.pop_back();
        out.push_back(s);
    }
    return out;
}

glm::vec2 Text::PreferredSize(float pixelsPerUnit) const {
    const Layout& layout = CachedLayout(*FontFace(), pixelsPerUnit);
    float width = 0;
    for (auto& line : layout.lines)
        width = std::max(width, line.width);
    float height = layout.metrics.lineHeight * lineSpacing_ * static_cast<float>(layout.lines.size());
    return glm::vec2(width, height) / pixelsPerUnit;
}

void Text::Emit(UiMesh& mesh, Font& font, const Layout& layout, float ppu, glm::vec2 offset,
                glm::vec4 color) const {
    UiRect r = Rect()->Rect();
    float lineHeight = layout.metrics.lineHeight * lineSpacing_ / ppu;
    float total = lineHeight * static_cast<float>(layout.lines.size());
    float top = r.y + r.height;
    // Text taller than the rectangle makes this difference negative, so it overflows equally above
    // and below.
    if (vAlign_ == VerticalAlign::Middle) top -= (r.height - total) * 0.5f;
    if (vAlign_ == VerticalAlign::Bottom) top = r.y + total;
    // Centre the glyphs' own height in each line box.
    float ascent = layout.metrics.ascender / ppu;
    float descent = -layout.metrics.descender / ppu;
    // With a line height of 50, ascent 30 and descent 10, the baseline lies 5 + 30 = 35 below the
    // top of the line.
    float baselineInLine = (lineHeight - (ascent + descent)) * 0.5f + ascent;
    auto atlas = font.Atlas();
    // Read once per pass: if the atlas grows during the loop, coordinates already written no
    // longer fit, which is what the height check in Populate detects.
    float aw = static_cast<float>(atlas->width), ah = static_cast<float>(atlas->height);

    for (std::size_t n = 0; n < layout.lines.size(); ++n) {
        const Line& line = layout.lines[n];
        float width = line.width / ppu;
        float x = r.x;
        if (hAlign_ == HorizontalAlign::Center) x += (r.width - width) * 0.5f;
        if (hAlign_ == HorizontalAlign::Right) x += r.width - width;
        float baseline = top - lineHeight * static_cast<float>(n) - baselineInLine;
        float pen = 0; // pixels
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const auto& g = layout.glyphs[i];
            const Font::Glyph& bmp = font.GetGlyph(g.index, layout.pixelSize);
            // Glyphs without a bitmap, such as spaces, just advance the pen.
            if (bmp.width > 0) {
                // Snap to whole pixels so glyphs stay crisp.
                float gx = std::round(x * ppu + pen + g.xOffset + bmp.left) / ppu + offset.x;
                // The offset is added after rounding, so effect copies keep the same glyph spacing
                // as the main text.
                float gy = std::round(baseline * ppu + g.yOffset + bmp.top) / ppu + offset.y;
                glm::vec2 lo{gx, gy - bmp.height / ppu}, hi{gx + bmp.width / ppu, gy};
                mesh.AddQuad(lo, hi, {bmp.x / aw, bmp.y / ah},
                             {(bmp.x + bmp.width) / aw, (bmp.y + bmp.height) / ah}, color);
            }
            pen += g.advance;
        }
    }
}

void Text::Populate(UiMesh& mesh, float pixelsPerUnit) {
    if (text_.empty() || pixelsPerUnit <= 0) return;
    auto font = FontFace();
    const Layout& layout = CachedLayout(*font, pixelsPerUnit);
    glm::vec4 color = DrawColor();
    glm::vec4 effect = effectColor_;
    // The effect fades with the label: an alpha of 0.6 on a label at 0.5 is drawn at 0.3.
    effect.a *= color.a;
    // A new atlas started mid-label invalidates the rectangles already emitted: emit once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto atlasBefore = font->Atlas();
        int heightBefore = atlasBefore->height;
        // Cleared on each attempt, otherwise a second pass would add its quads to the outdated
        // ones.
        mesh.vertices.clear();
        mesh.indices.clear();
        float d = effectDistance_;
        // Eight shifted copies form the outline; the diagonals use 0.7 so that their length stays
        // close to 1.
        if (effect_ == Effect::Outline) {
            static const glm::vec2 dirs[] = {{-1, 0},        {1, 0},        {0, -1},       {0, 1},
                                             {-0.7f, -0.7f}, {0.7f, -0.7f}, {-0.7f, 0.7f}, {0.7f, 0.7f}};
            for (auto dir : dirs)
                Emit(mesh, *font, layout, pixelsPerUnit, dir * d, effect);
        } else if (effect_ == Effect::Shadow) {
            Emit(mesh, *font, layout, pixelsPerUnit, {d, -d}, effect);
        }
        // Emitted after the effect copies so that the text itself lies on top of them.
        Emit(mesh, *font, layout, pixelsPerUnit, {0, 0}, color);
        if (font->Atlas() == atlasBefore && font->Atlas()->height == heightBefore) break;
    }
    // Taken after the loop, so the mesh refers to the atlas in use at the end of the last pass.
    mesh.image = font->Atlas();
}

} // namespace fe
