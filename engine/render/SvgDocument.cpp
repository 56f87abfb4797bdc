#include "engine/render/SvgDocument.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fe {

namespace {
constexpr std::size_t kCacheSize = 8;
constexpr int kMaxSide = 4096;
} // namespace

std::shared_ptr<SvgDocument> SvgDocument::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot open SVG file");
    std::stringstream text;
    text << in.rdbuf();
    return FromText(text.str(), file.string());
}

std::shared_ptr<SvgDocument> SvgDocument::FromText(const std::string& svg, const std::string& name) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error(name + ": not a valid SVG document (" + why + ")");
    }
    std::shared_ptr<SvgDocument> doc(new SvgDocument());
    doc->handle_ = handle;
    doc->name_ = name;
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) {
        RsvgRectangle ink{}, logical{};
        rsvg_handle_get_geometry_for_layer(handle, nullptr, nullptr, &ink, &logical, nullptr);
        w = logical.width;
        h = logical.height;
    }
    if (w <= 0 || h <= 0) throw std::runtime_error(name + ": SVG has no width/height or viewBox");
    doc->intrinsic_ = {static_cast<float>(w), static_cast<float>(h)};
    return doc;
}

SvgDocument::~SvgDocument() {
    if (handle_) g_object_unref(static_cast<RsvgHandle*>(handle_));
}

std::shared_ptr<const PixelImage> SvgDocument::Raster(int width, int height) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    for (auto it = cache_.begin(); it != cache_.end(); ++it) {
        if (it->width == width && it->height == height) {
            cache_.splice(cache_.begin(), cache_, it);
            return it->image;
        }
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, width / intrinsic_.x, height / intrinsic_.y);
    RsvgRectangle viewport{0, 0, intrinsic_.x, intrinsic_.y};
    GError* error = nullptr;
    rsvg_handle_render_document(static_cast<RsvgHandle*>(handle_), cr, &viewport, &error);
    if (error) g_error_free(error); // a partly drawn icon beats none; the document parsed already
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    // Cairo gives premultiplied BGRA words; the overlay wants straight RGBA bytes.
    auto image = std::make_shared<PixelImage>();
    image->width = width;
    image->height = height;
    image->rgba.resize(static_cast<std::size_t>(width) * height * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = row[x];
            unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            auto un = [a](unsigned c) {
                return a ? static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a)) : 0;
            };
            std::uint8_t* out = &image->rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            out[0] = un(r);
            out[1] = un(g);
            out[2] = un(b);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    cairo_surface_destroy(surface);
    image->version = 1;
    cache_.push_front({width, height, image});
    if (cache_.size() > kCacheSize) cache_.pop_back();
    return image;
}

} // namespace fe
