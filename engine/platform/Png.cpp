#include "engine/platform/Png.h"

#include "engine/platform/AtomicFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>

namespace fe {

namespace {

// The encoder may hand over its output in several pieces, so each is appended to the string that
// Encode passes as the context.
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

} // namespace

std::optional<std::string> Png::Encode(const PixelImage& image, std::string& error) {
    if (image.width <= 0 || image.height <= 0 || image.width > maximumSide || image.height > maximumSide) {
        error = "image size " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                " is not between 1 and " + std::to_string(maximumSide);
        return std::nullopt;
    }
    // The encoder gets no buffer length, so a short buffer would be read past its end. A 2 x 3
    // image needs 2 * 3 * 4 = 24 bytes.
    std::size_t expected = static_cast<std::size_t>(image.width) * image.height * 4;
    if (image.rgba.size() != expected) {
        error = "pixel buffer holds " + std::to_string(image.rgba.size()) + " bytes, expected " +
                std::to_string(expected);
        return std::nullopt;
    }
    std::string bytes;
    if (!stbi_write_png_to_func(AppendBytes, &bytes, image.width, image.height, 4, image.rgba.data(),
                                image.width * 4)) {
        error = "the PNG encoder failed";
        return std::nullopt;
    }
    return bytes;
}

std::optional<PixelImage> Png::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.empty()) {
        error = "the file is empty";
        return std::nullopt;
    }
    // stb takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        error = "the file is too large";
        return std::nullopt;
    }
    int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Reads only the image's dimensions, so an oversized picture is refused before memory for its
    // pixels is allocated.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        error = std::string("not a readable image (") + stbi_failure_reason() + ")";
        return std::nullopt;
    }
    if (width <= 0 || height <= 0 || width > maximumSide || height > maximumSide) {
        error = "image size " + std::to_string(width) + "x" + std::to_string(height) + " exceeds " +
                std::to_string(maximumSide);
        return std::nullopt;
    }
    // The final 4 asks for RGBA whatever the file holds; `channels` still reports the file's own
    // count. The unique_ptr frees stb's buffer on every return.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) {
        error = std::string("broken image data (") + stbi_failure_reason() + ")";
        return std::nullopt;
    }
    PixelImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * 4);
    return image;
}

std::optional<PixelImage> Png::Read(const std::filesystem::path& path, std::string& error) {
    auto contents = AtomicFile::Read(path);
    if (!contents) {
        error = "the file cannot be opened";
        return std::nullopt;
    }
    // A view of the text, not a copy; `contents` outlives the call. An empty file is reported by
    // Decode.
    return Decode({reinterpret_cast<const std::uint8_t*>(contents->data()), contents->size()}, error);
}

bool Png::Write(const std::filesystem::path& path, const PixelImage& image, std::string& error) {
    auto bytes = Encode(image, error);
    if (!bytes) return false;
    return AtomicFile::Write(path, *bytes, &error);
}

} // namespace fe
