/*
 * Parses SVG text once and draws it on request at a given pixel size, keeping recent results. Load
 * reads the file and passes the text to FromText, which builds the rasteriser that Raster later
 * draws with. The cache list is ordered by use: a hit moves to the front, and the back entry is
 * dropped when a ninth size comes in.
 */
#include "engine/render/SvgDocument.h"

#include "engine/platform/SvgRaster.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fe {

namespace {
constexpr std::size_t kCacheSize = 8;
constexpr int kMaxSide = 4096;

std::shared_ptr<const PixelImage> Blank(int width, int height) {
    auto image = std::make_shared<PixelImage>();
    image->width = width;
    image->height = height;
    image->rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    return image;
}
} // namespace

std::shared_ptr<SvgDocument> SvgDocument::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot open SVG file");
    std::stringstream text;
    text << in.rdbuf();
    return FromText(text.str(), file.string());
}

std::shared_ptr<SvgDocument> SvgDocument::FromText(const std::string& svg, const std::string& name) {
    std::shared_ptr<SvgDocument> doc(new SvgDocument());
    doc->raster_ = std::make_unique<SvgRaster>(svg, name);
    doc->name_ = name;
    doc->intrinsic_ = doc->raster_->IntrinsicSize();
    return doc;
}

// Defined here, where SvgRaster is a complete type, as the unique_ptr needs to delete it.
SvgDocument::~SvgDocument() = default;

std::shared_ptr<const PixelImage> SvgDocument::Raster(int width, int height) {
    // Clamped before the lookup, so a request for 5000 x 0 finds the entry stored for 4096 x 1.
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    for (auto it = cache_.begin(); it != cache_.end(); ++it) {
        if (it->width == width && it->height == height) {
            cache_.splice(cache_.begin(), cache_, it);
            return it->image;
        }
    }
    auto image = raster_->Draw(width, height);
    if (!image) return Blank(width, height); // not drawable yet: kept out of the cache, asked again
    image->version = 1;
    cache_.push_front({width, height, image});
    // Callers that still hold the dropped image keep it alive.
    if (cache_.size() > kCacheSize) cache_.pop_back();
    return image;
}

} // namespace fe
