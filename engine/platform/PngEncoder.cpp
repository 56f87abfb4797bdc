#include "engine/platform/PngEncoder.h"

#include "engine/core/Log.h"
#include "engine/platform/Png.h"

namespace fe {

PngEncoder::PngEncoder(World& world) : sender_(world.Service<MainThreadDispatcher>().ThreadSafeSender()) {}

void PngEncoder::EncodeAsync(std::shared_ptr<const PixelImage> image,
                             std::function<void(std::optional<std::string>)> done) {
    // Without `mutable` the captures would be const, and `done` could not be moved into the posted
    // callback.
    worker_.Submit([image = std::move(image), done = std::move(done), sender = sender_]() mutable {
        std::string error;
        std::optional<std::string> bytes;
        if (!image)
            error = "no image";
        else
            bytes = Png::Encode(*image, error);
        if (!bytes) Log::Error("could not encode PNG: {}", error);
        if (done)
            sender.Post(
                [done = std::move(done), bytes = std::move(bytes)]() mutable { done(std::move(bytes)); });
    });
}

void PngEncoder::SaveAsync(std::shared_ptr<const PixelImage> image, std::filesystem::path path,
                           std::function<void(bool)> done, bool logFailure) {
    worker_.Submit([image = std::move(image), path = std::move(path), done = std::move(done),
                    sender = sender_, logFailure] {
        std::string error = "no image";
        bool written = image && Png::Write(path, *image, error);
        if (!written && logFailure) Log::Error("could not save {}: {}", path.string(), error);
        if (done) sender.Post([done, written] { done(written); });
    });
}

} // namespace fe
