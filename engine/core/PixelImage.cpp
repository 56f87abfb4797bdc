#include "engine/core/PixelImage.h"

namespace fe {

bool PixelImage::Opaque() const {
    if (opaqueCache.version != version) {
        bool opaque = !rgba.empty();
        for (std::size_t i = 3; i < rgba.size() && opaque; i += 4)
            opaque = rgba[i] == 255;
        opaqueCache = {version, opaque};
    }
    return opaqueCache.opaque;
}

} // namespace fe
