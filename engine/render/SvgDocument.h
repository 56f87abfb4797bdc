#pragma once
// A parsed SVG drawing that rasterises (through the platform's SvgRaster) to RGBA images of any pixel
// size. Recent sizes are cached so a widget drawn at a steady size costs one rasterisation.

#include "engine/core/PixelImage.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <list>
#include <memory>
#include <string>

namespace fe {

class SvgRaster;

class SvgDocument {
public:
    // Throws std::runtime_error naming the file when it is missing or not a valid SVG.
    static std::shared_ptr<SvgDocument> Load(const std::filesystem::path& file);
    static std::shared_ptr<SvgDocument> FromText(const std::string& svg, const std::string& name = "svg");
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    // Size in SVG user units (its width/height or viewBox).
    glm::vec2 IntrinsicSize() const { return intrinsic_; }
    // The drawing stretched to exactly width x height pixels.
    std::shared_ptr<const PixelImage> Raster(int width, int height);

private:
    SvgDocument() = default;
    std::unique_ptr<SvgRaster> raster_;
    std::string name_;
    glm::vec2 intrinsic_{0.0f};
    struct Cached {
        int width, height;
        std::shared_ptr<const PixelImage> image;
    };
    std::list<Cached> cache_; // most recent first
};

} // namespace fe
