/*
 * Turns text into glyph positions and glyphs into atlas pixels. At opens one face per pixel size
 * and keeps it; shaping, metrics and rasterising all start from it. Shape yields glyph indices,
 * and GetGlyph turns an index at the same size into an atlas rectangle, drawing it on first use.
 * Pack fills the atlas in shelves and doubles its height when needed; at the height limit GetGlyph
 * starts an empty atlas and every cached rectangle is dropped. A rectangle therefore belongs to
 * the atlas that is current when GetGlyph returns.
 */
#include "engine/ui/Font.h"

#include "engine/core/Log.h"
#include "engine/platform/SystemFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace fe {

namespace {
constexpr int kAtlasWidth = 1024;
constexpr int kMaxAtlasHeight = 4096;
constexpr int kPad = 1;

// One FreeType library serves every font and is never released, so faces can still be closed
// during program exit. If initialisation throws, the static stays unset and the next call tries
// again.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib)) throw std::runtime_error("FreeType failed to initialise");
        return lib;
    }();
    return library;
}
} // namespace

// The face, its HarfBuzz view and the cached glyph rectangles for one pixel size. The HarfBuzz
// font holds its own reference to the face, so both releases are needed to free it.
struct Font::Sized {
    FT_Face face = nullptr;
    hb_font_t* hb = nullptr;
    std::unordered_map<std::uint32_t, Glyph> glyphs;
    ~Sized() {
        if (hb) hb_font_destroy(hb);
        if (face) FT_Done_Face(face);
    }
};

std::filesystem::path Font::FindFile(const std::string& pattern) {
    return SystemFont::Find(pattern);
}

// Loaded once and shared for the rest of the program. A substitute font is accepted with a log
// line instead of an error.
std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font = [] {
        auto file = FindFile("Quicksand:weight=bold");
        if (file.filename().string().find("Quicksand") == std::string::npos)
            Log::Info("Quicksand is not installed (package fonts-quicksand); using {}", file.string());
        return Load(file);
    }();
    return font;
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
    FT_Face probe = nullptr;
    if (FT_New_Face(Library(), file.c_str(), 0, &probe))
        throw std::runtime_error(file.string() + ": FreeType cannot open this font file");
    // The probe only proves that the file opens, so a bad file fails here and not at the first
    // text drawn; At opens the faces that are used.
    FT_Done_Face(probe);
    std::shared_ptr<Font> font(new Font());
    font->file_ = file;
    font->ResetAtlas(512);
    return font;
}

Font::~Font() = default;

// Sizes are clamped to 1..512, so 0 acts as 1 and 600 shares the entry for 512. Entries sit behind
// unique_ptr and are not erased while the font lives, so the returned reference stays valid.
Font::Sized& Font::At(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto& slot = sizes_[pixelSize];
    if (!slot) {
        slot = std::make_unique<Sized>();
        if (FT_New_Face(Library(), file_.c_str(), 0, &slot->face))
            throw std::runtime_error(file_.string() + ": FreeType cannot open this font file");
        FT_Set_Pixel_Sizes(slot->face, 0, static_cast<FT_UInt>(pixelSize));
        slot->hb = hb_ft_font_create_referenced(slot->face);
    }
    return *slot;
}

Font::Metrics Font::GetMetrics(int pixelSize) {
    FT_Size_Metrics& m = At(pixelSize).face->size->metrics;
    // FreeType reports these in 1/64 pixel: an ascender of 832 becomes 13 pixels.
    return {m.ascender / 64.0f, m.descender / 64.0f, m.height / 64.0f};
}

std::vector<Font::ShapedGlyph> Font::Shape(std::string_view utf8, int pixelSize) {
    Sized& sized = At(pixelSize);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
    // Direction, script and language are not passed in, so HarfBuzz derives them from the text;
    // shaping needs them set.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(sized.hb, buffer, nullptr, 0);
    unsigned count = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<ShapedGlyph> out(count);
    for (unsigned i = 0; i < count; ++i)
        out[i] = {info[i].codepoint, info[i].cluster, pos[i].x_advance / 64.0f, pos[i].x_offset / 64.0f,
                  pos[i].y_offset / 64.0f};
    hb_buffer_destroy(buffer);
    return out;
}

void Font::ResetAtlas(int height) {
    // A new image instead of wiping the old one: whoever still holds the previous atlas keeps the
    // pixels its uvs refer to.
    auto atlas = std::make_shared<PixelImage>();
    atlas->width = kAtlasWidth;
    atlas->height = height;
    atlas->rgba.assign(static_cast<std::size_t>(kAtlasWidth) * height * 4, 0);
    // White everywhere so that tinting multiplies cleanly; coverage lives in alpha.
    for (std::size_t i = 0; i < atlas->rgba.size(); i += 4)
        atlas->rgba[i] = atlas->rgba[i + 1] = atlas->rgba[i + 2] = 255;
    atlas->version = atlas_ ? atlas_->version + 1 : 1;
    atlas_ = atlas;
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    // Every size shares this atlas, so all cached rectangles are now stale; the faces themselves
    // stay open.
    for (auto& [size, sized] : sizes_)
        sized->glyphs.clear();
}

// Finds room for a w by h block, or returns false when it is too wide or the atlas cannot grow
// enough. With the pen at x = 1000, a block 30 wide passes 1024, so it opens a new shelf below the
// tallest block of the current one.
bool Font::Pack(int w, int h, int& x, int& y) {
    if (w > kAtlasWidth) return false;
    if (shelfX_ + w > kAtlasWidth) {
        shelfY_ += shelfHeight_;
        shelfX_ = shelfHeight_ = 0;
    }
    if (shelfY_ + h > atlas_->height) {
        if (atlas_->height >= kMaxAtlasHeight) return false;
        // Grow into a new, taller image: glyph rectangles keep their pixels, while quads already
        // emitted this frame keep the old image their uvs were computed for.
        int height = std::min(kMaxAtlasHeight, atlas_->height * 2);
        auto grown = std::make_shared<PixelImage>();
        grown->width = kAtlasWidth;
        grown->height = height;
        grown->rgba = atlas_->rgba;
        // New rows are filled with 255 and then get alpha 0, which leaves them white and
        // transparent like the rest.
        grown->rgba.resize(static_cast<std::size_t>(kAtlasWidth) * height * 4, 255);
        for (std::size_t i = atlas_->rgba.size(); i < grown->rgba.size(); i += 4)
            grown->rgba[i + 3] = 0;
        grown->version = atlas_->version + 1;
        atlas_ = grown;
        if (shelfY_ + h > atlas_->height) return false;
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

const Font::Glyph& Font::GetGlyph(std::uint32_t index, int pixelSize) {
    Sized& sized = At(pixelSize);
    if (auto it = sized.glyphs.find(index); it != sized.glyphs.end()) return it->second;
    Glyph glyph;
    if (FT_Load_Glyph(sized.face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
        FT_GlyphSlot slot = sized.face->glyph;
        const FT_Bitmap& bmp = slot->bitmap;
        glyph.width = static_cast<int>(bmp.width);
        glyph.height = static_cast<int>(bmp.rows);
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        if (glyph.width > 0 && glyph.height > 0) {
            int x = 0, y = 0;
            // The padding leaves a clear pixel to the right of and below each glyph, so neighbours
            // do not bleed into it when the texture is filtered.
            if (!Pack(glyph.width + kPad, glyph.height + kPad, x, y)) {
                // Full: start a fresh atlas; texts fetch their glyphs again every frame.
                ResetAtlas(kMaxAtlasHeight);
                Pack(glyph.width + kPad, glyph.height + kPad, x, y);
            }
            glyph.x = x;
            glyph.y = y;
            // Only the alpha byte is written. Source rows are stepped by pitch, as a bitmap row
            // may be longer than its width.
            for (int row = 0; row < glyph.height; ++row)
                for (int col = 0; col < glyph.width; ++col)
                    atlas_->rgba[(static_cast<std::size_t>(y + row) * kAtlasWidth + x + col) * 4 + 3] =
                        bmp.buffer[row * bmp.pitch + col];
            atlas_->version++;
        }
    }
    // Glyphs without pixels, such as a space, and glyphs that failed to load are cached too, with
    // an empty rectangle, so they are not tried again on each call.
    return sized.glyphs.emplace(index, glyph).first->second;
}

} // namespace fe
