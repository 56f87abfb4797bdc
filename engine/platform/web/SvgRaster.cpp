// The browser build's SVG renderer: the page decodes each drawing as an <img> (the art under ui/ is
// decoded before the game starts), and a 2D canvas draws it at the size asked for.

#include "engine/platform/SvgRaster.h"

#include <emscripten.h>

#include <regex>
#include <stdexcept>

namespace fe {

namespace {

EM_JS(int, FeSvgOpen, (const char* text, int length),
      { return Module.frostova.svg.open(UTF8ToString(text, length)); });
EM_JS(int, FeSvgDraw, (int handle, int width, int height, unsigned char* out),
      { return Module.frostova.svg.draw(handle, width, height, out); });
EM_JS(void, FeSvgClose, (int handle), { Module.frostova.svg.close(handle); });

// The root element's size: width/height when both are given, else the viewBox's.
glm::vec2 RootSize(const std::string& svg) {
    std::smatch root;
    if (!std::regex_search(svg, root, std::regex("<svg\\b[^>]*>"))) return {0, 0};
    const std::string tag = root.str();
    auto number = [&tag](const char* attribute) {
        std::smatch m;
        std::regex pattern(std::string("\\s") + attribute + "\\s*=\\s*[\"']\\s*([0-9.]+)(px)?\\s*[\"']");
        return std::regex_search(tag, m, pattern) ? std::stof(m[1].str()) : 0.0f;
    };
    glm::vec2 size{number("width"), number("height")};
    std::smatch box;
    if ((size.x <= 0 || size.y <= 0) &&
        std::regex_search(
            tag, box,
            std::regex("viewBox\\s*=\\s*[\"']\\s*[-0-9.]+[\\s,]+[-0-9.]+[\\s,]+([0-9.]+)[\\s,]+([0-9.]+)")))
        size = {std::stof(box[1].str()), std::stof(box[2].str())};
    return size;
}

} // namespace

SvgRaster::SvgRaster(const std::string& svg, const std::string& name) {
    intrinsic_ = RootSize(svg);
    if (intrinsic_.x <= 0 || intrinsic_.y <= 0)
        throw std::runtime_error(name + ": SVG has no width/height or viewBox");
    handle_ = reinterpret_cast<void*>(
        static_cast<std::intptr_t>(FeSvgOpen(svg.data(), static_cast<int>(svg.size()))));
}

SvgRaster::~SvgRaster() {
    FeSvgClose(static_cast<int>(reinterpret_cast<std::intptr_t>(handle_)));
}

std::shared_ptr<PixelImage> SvgRaster::Draw(int width, int height) {
    auto image = std::make_shared<PixelImage>();
    image->width = width;
    image->height = height;
    image->rgba.resize(static_cast<std::size_t>(width) * height * 4);
    if (!FeSvgDraw(static_cast<int>(reinterpret_cast<std::intptr_t>(handle_)), width, height,
                   image->rgba.data()))
        return nullptr;
    return image;
}

} // namespace fe
