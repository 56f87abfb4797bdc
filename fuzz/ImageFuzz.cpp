// A photo file through the image loader the gallery uses: decoded on its worker, answered on the main
// thread with either the pixels or the placeholder.

#include "fuzz/Expect.h"
#include "fuzz/ScratchFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/ImageLoader.h"
#include "engine/platform/Png.h"

using namespace frostova::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fe::Log::Logger().set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder folder;
    static fe::World world;
    static fe::ImageLoader& loader = world.Service<fe::ImageLoader>();
    static fe::MainThreadDispatcher& dispatcher = world.Service<fe::MainThreadDispatcher>();
    loader.SetCacheBudget(0);

    auto file = folder.Put("frostova_1.png", data, size);
    loader.Drop(file); // a new file under the same name
    std::shared_ptr<const fe::PixelImage> image;
    bool answered = false;
    loader.Load(file, [&](std::shared_ptr<const fe::PixelImage> got) {
        image = std::move(got);
        answered = true;
    });
    for (int round = 0; round < 4 && !answered; ++round) { // decode, then its result, then the answer
        loader.WaitIdle();
        dispatcher.RunPending();
    }
    Expect(answered && image, "every load is answered with an image");
    if (loader.IsPlaceholder(image)) return 0;
    Expect(image->width > 0 && image->height > 0 && image->width <= fe::Png::maximumSide &&
               image->height <= fe::Png::maximumSide,
           "a decoded image has a sane size");
    Expect(image->rgba.size() == std::size_t(image->width) * image->height * 4, "four bytes a pixel");
    return 0;
}
