#pragma once
// Fills the Image on its own object from a local picture file through the world's ImageLoader. The
// loader answers on a later frame: the decoded picture becomes the image's sprite, or the loader's
// placeholder when the file is missing or broken. Only the newest request counts, and nothing is
// written once the widget is gone.

#include "engine/core/Component.h"
#include "engine/core/PixelImage.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace fe {

class Image;

class FileImage : public Component {
public:
    // The filler of that image, added on first use.
    static FileImage& Of(Image& image);

    void Load(const std::filesystem::path& path);
    const std::filesystem::path& Path() const { return path_; }
    bool Loading() const { return loading_; }
    // The last picture that landed was the loader's placeholder.
    bool ShowsPlaceholder() const { return placeholder_; }

private:
    void Fill(std::uint64_t request, const std::shared_ptr<const PixelImage>& picture);

    std::filesystem::path path_;
    std::uint64_t request_ = 0;
    bool loading_ = false;
    bool placeholder_ = false;
};

} // namespace fe
