/*
 * Parses an SVG once with librsvg and renders it through cairo at each requested size. The
 * constructor keeps the parsed handle and the intrinsic size, which must be positive because Draw
 * divides by it. Draw renders into a temporary surface, then converts its pixels into the image it
 * returns.
 */
#include "engine/platform/SvgRaster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <stdexcept>

namespace fe {

SvgRaster::SvgRaster(const std::string& svg, const std::string& name) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error(name + ": not a valid SVG document (" + why + ")");
    }
    handle_ = handle;
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) {
        // Reached when the size cannot be resolved to pixels by itself, as with percentages. The
        // null id measures the whole drawing, and only the logical rectangle is used.
        RsvgRectangle ink{}, logical{};
        rsvg_handle_get_geometry_for_layer(handle, nullptr, nullptr, &ink, &logical, nullptr);
        w = logical.width;
        h = logical.height;
    }
    if (w <= 0 || h <= 0) {
        // A constructor that throws never gets its destructor run, so the handle is released here.
        g_object_unref(handle);
        handle_ = nullptr;
        throw std::runtime_error(name + ": SVG has no width/height or viewBox");
    }
    intrinsic_ = {static_cast<float>(w), static_cast<float>(h)};
}

SvgRaster::~SvgRaster() {
    if (handle_) g_object_unref(static_cast<RsvgHandle*>(handle_));
}

std::shared_ptr<PixelImage> SvgRaster::Draw(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // The axes scale separately: a 24 x 24 drawing at 48 x 96 is scaled by 2 across and 4 down.
    // The viewport below therefore stays in the drawing's own units.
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
    // Cairo may pad its rows, so they are stepped by stride and not by width * 4.
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = row[x];
            unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // Divides the alpha back out, rounding to nearest: c = 64 with a = 128 gives (16320 +
            // 64) / 128 = 128. Alpha 0 gives 0 instead of a division by zero, and min keeps the
            // result within a byte.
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
    return image;
}

} // namespace fe
