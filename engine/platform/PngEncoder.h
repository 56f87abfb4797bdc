#pragma once
// Encodes photos to PNG and writes them on a worker thread, so that saving a 1080 x 1080 capture never
// stalls a frame; the result is handed back on the main thread at the start of a later frame.
// Saves run in request order; at shutdown the queued saves still finish (their callbacks are dropped).

#include "engine/core/PixelImage.h"
#include "engine/core/World.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/WorkerThread.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace fe {

class PngEncoder : public WorldService {
public:
    explicit PngEncoder(World& world);

    // The image must not change until the callback has run. `done` gets the bytes, or nullopt on failure.
    void EncodeAsync(std::shared_ptr<const PixelImage> image,
                     std::function<void(std::optional<std::string> bytes)> done);
    // Creates or replaces the file; `done` gets whether it was written. A failure is logged (one line,
    // path and reason) unless the caller has already said why its folder cannot be written.
    void SaveAsync(std::shared_ptr<const PixelImage> image, std::filesystem::path path,
                   std::function<void(bool written)> done = {}, bool logFailure = true);
    // Blocks until every queued job has run; its callbacks still arrive through the dispatcher.
    void WaitIdle() { worker_.WaitIdle(); }

private:
    MainThreadDispatcher::Sender sender_;
    WorkerThread worker_{"png", WorkerThread::OnExit::FinishQueued};
};

} // namespace fe
