#pragma once
// A font face for UI text: shapes UTF-8 runs with HarfBuzz and rasterises glyphs with FreeType into a
// shared glyph atlas (white, coverage in alpha) that the renderer uploads when its version changes.
// The default face is the packaged rounded font, found through the platform (fontconfig on desktop).

#include "engine/render/Overlay.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fe {

class Font {
public:
    struct ShapedGlyph {
        std::uint32_t index;
        std::uint32_t cluster;           // byte offset of its character in the shaped text
        float advance, xOffset, yOffset; // pixels
    };
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0; // rectangle in the atlas (y from the top)
        int left = 0, top = 0;                   // bitmap offset from the pen; top is above the baseline
    };
    struct Metrics {
        float ascender, descender, lineHeight; // pixels; descender is negative
    };

    // Quicksand Bold (through fontconfig); throws when no usable font file is installed.
    static std::shared_ptr<Font> Default();
    // The file fontconfig picks for a pattern such as "Quicksand:weight=bold".
    static std::filesystem::path FindFile(const std::string& pattern);
    // Throws std::runtime_error naming the file when FreeType cannot open it.
    static std::shared_ptr<Font> Load(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    std::vector<ShapedGlyph> Shape(std::string_view utf8, int pixelSize);
    Metrics GetMetrics(int pixelSize);
    // The glyph's place in the atlas, rasterising it on first use.
    const Glyph& GetGlyph(std::uint32_t index, int pixelSize);
    std::shared_ptr<const PixelImage> Atlas() const { return atlas_; }
    const std::filesystem::path& File() const { return file_; }

private:
    struct Sized;
    Font() = default;
    Sized& At(int pixelSize);
    bool Pack(int w, int h, int& x, int& y);
    void ResetAtlas(int height);

    std::filesystem::path file_;
    std::map<int, std::unique_ptr<Sized>> sizes_;
    std::shared_ptr<PixelImage> atlas_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

} // namespace fe
