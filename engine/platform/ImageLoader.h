#pragma once
// Loads local image files for image widgets: decoding runs on a worker thread and the image arrives
// through a callback on the main thread. Decoded images are cached by path while the file's size and
// modification time stay the same (a replaced photo is read again); a missing or broken file yields the
// shared placeholder and is logged once per path.

#include "engine/core/PixelImage.h"
#include "engine/core/World.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/WorkerThread.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace fe {

class ImageLoader : public WorldService {
public:
    using Callback = std::function<void(std::shared_ptr<const PixelImage> image)>;

    explicit ImageLoader(World& world);
    ~ImageLoader() override;

    // Always answers later on the main thread (never inside this call), even from the cache.
    // A callback that touches an object should hold a Ref to it: the object may be gone by then.
    void Load(const std::filesystem::path& path, Callback done);
    // Forgets the cached copy; a load still running for the path is not cached when it lands.
    void Drop(const std::filesystem::path& path);
    bool IsCached(const std::filesystem::path& path) const;

    const std::shared_ptr<const PixelImage>& Placeholder() const { return placeholder_; }
    bool IsPlaceholder(const std::shared_ptr<const PixelImage>& image) const { return image == placeholder_; }

    // Least recently used images beyond this many bytes are forgotten (callers keep theirs alive).
    void SetCacheBudget(std::size_t bytes);
    std::size_t CachedBytes() const { return cachedBytes_; }
    // Blocks until queued decodes have run (tests).
    void WaitIdle() { worker_.WaitIdle(); }

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified{};
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    struct Entry {
        std::shared_ptr<const PixelImage> image;
        Stamp stamp;
        std::list<std::string>::iterator recent;
    };
    struct Pending {
        std::vector<Callback> waiting;
        Stamp stamp;
        std::uint64_t generation = 0; // the decode whose result counts
        bool cacheable = true;        // false once dropped while decoding
    };

    void Finish(const std::string& key, std::uint64_t generation, std::shared_ptr<const PixelImage> image,
                const std::string& error);
    void Deliver(std::vector<Callback> callbacks, std::shared_ptr<const PixelImage> image);
    void Fail(const std::string& key, const std::string& reason);
    void Store(const std::string& key, std::shared_ptr<const PixelImage> image, Stamp stamp);
    void Forget(const std::string& key);
    void TrimToBudget();

    MainThreadDispatcher& dispatcher_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<const PixelImage> placeholder_;
    std::unordered_map<std::string, Entry> cache_;
    std::unordered_map<std::string, Pending> pending_;
    std::list<std::string> recent_; // most recently used first
    std::set<std::string> reported_;
    std::size_t budget_ = std::size_t(256) << 20;
    std::size_t cachedBytes_ = 0;
    std::uint64_t nextGeneration_ = 0;
    WorkerThread worker_{"image loader", WorkerThread::OnExit::DropQueued};
};

} // namespace fe
