// UI art as the sprite library reads it (an SVG file with an optional data-slice), drawn once.

#include "fuzz/Expect.h"
#include "fuzz/ScratchFolder.h"

#include "engine/core/Log.h"
#include "engine/render/SvgDocument.h"
#include "engine/ui/SpriteLibrary.h"

#include <cmath>
#include <stdexcept>

using namespace frostova::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fe::Log::Logger().set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder folder;
    static fe::World world;
    folder.Put("art.svg", data, size);
    fe::SpriteLibrary library(world);
    library.SetDirectory(folder.Path());
    std::shared_ptr<fe::Sprite> sprite;
    try {
        sprite = library.Get("art");
    } catch (const std::runtime_error&) {
        return 0; // refused, with the file and the reason
    }
    Expect(sprite && sprite->svg, "a loaded sprite carries its drawing");
    Expect(std::isfinite(sprite->size.x) && std::isfinite(sprite->size.y), "a finite natural size");
    auto image = sprite->svg->Raster(24, 40);
    Expect(image && image->width == 24 && image->height == 40 && image->rgba.size() == 24u * 40u * 4u,
           "the drawing comes at the size asked for");
    return 0;
}
