/*
 * Turns a path into a shared decoded image. Load compares the file's size and time with the cache,
 * then answers from it or queues a decode; the worker's result goes through the dispatcher to
 * Finish, which caches it and answers the waiting callbacks. The tables carry no lock, so the
 * methods must be called on the main thread, where Finish also runs.
 */
#include "engine/platform/ImageLoader.h"

#include "engine/core/Log.h"
#include "engine/platform/Png.h"

namespace fe {

namespace {

// A soft light-grey square: readable as "no picture" on the pastel UI.
std::shared_ptr<const PixelImage> MakePlaceholder() {
    auto image = std::make_shared<PixelImage>();
    image->width = image->height = 4;
    image->rgba.assign(4 * 4 * 4, 0);
    for (std::size_t i = 0; i < image->rgba.size(); i += 4) {
        image->rgba[i] = image->rgba[i + 1] = image->rgba[i + 2] = 224;
        image->rgba[i + 3] = 255;
    }
    return image;
}

} // namespace

ImageLoader::ImageLoader(World& world)
    : dispatcher_(world.Service<MainThreadDispatcher>()), placeholder_(MakePlaceholder()) {}

// The flag is read only inside dispatched callbacks, so a plain bool is enough while the loader is
// destroyed on the main thread.
ImageLoader::~ImageLoader() {
    *alive_ = false; // results still in flight find the loader gone
}

void ImageLoader::Load(const std::filesystem::path& path, Callback done) {
    // "a/./b.png" and "a/b.png" share one key. Links are not resolved, so two names for one file
    // are cached separately.
    std::string key = path.lexically_normal().string();
    std::error_code ec;
    Stamp stamp;
    stamp.size = std::filesystem::file_size(path, ec);
    if (!ec) stamp.modified = std::filesystem::last_write_time(path, ec);
    if (ec) {
        Forget(key);
        Fail(key, ec == std::errc::no_such_file_or_directory ? "the file does not exist" : ec.message());
        Deliver({std::move(done)}, placeholder_);
        return;
    }
    if (auto it = cache_.find(key); it != cache_.end()) {
        if (it->second.stamp == stamp) {
            // Splicing moves the list node without invalidating the iterator kept in the entry.
            recent_.splice(recent_.begin(), recent_, it->second.recent);
            Deliver({std::move(done)}, it->second.image);
            return;
        }
        Forget(key); // the file was replaced
    }
    // A new entry has generation 0, which no decode uses because the counter is incremented before
    // it is assigned.
    Pending& pending = pending_[key];
    pending.waiting.push_back(std::move(done));
    if (pending.generation != 0 && pending.stamp == stamp && pending.cacheable) return; // joins that decode
    // New, or the file changed while decoding: every waiter gets the newer result.
    pending.stamp = stamp;
    // If decode 1 is running when the file changes, the next Load starts decode 2. Finish ignores
    // result 1, and result 2 answers both callbacks.
    pending.generation = ++nextGeneration_;
    pending.cacheable = true;

    auto sender = dispatcher_.ThreadSafeSender();
    worker_.Submit([alive = alive_, sender, key, path, generation = pending.generation, this] {
        std::string error;
        std::shared_ptr<const PixelImage> image;
        if (auto decoded = Png::Read(path, error)) image = std::make_shared<PixelImage>(std::move(*decoded));
        sender.Post([this, alive, key, generation, image, error] {
            if (*alive) Finish(key, generation, image, error);
        });
    });
}

void ImageLoader::Finish(const std::string& key, std::uint64_t generation,
                         std::shared_ptr<const PixelImage> image, const std::string& error) {
    auto it = pending_.find(key);
    // A newer decode of the same path superseded this one; its waiters are served by that one.
    if (it == pending_.end() || it->second.generation != generation) return;
    Pending pending = std::move(it->second);
    pending_.erase(it);
    if (!image) {
        Fail(key, error);
        image = placeholder_;
    } else if (pending.cacheable) {
        // The stamp was taken before decoding, so a file changed since then no longer matches and
        // is decoded again on the next Load.
        Store(key, image, pending.stamp);
    }
    Deliver(std::move(pending.waiting), image);
}

void ImageLoader::Deliver(std::vector<Callback> callbacks, std::shared_ptr<const PixelImage> image) {
    dispatcher_.Post([callbacks = std::move(callbacks), image] {
        for (auto& callback : callbacks)
            if (callback) callback(image);
    });
}

void ImageLoader::Fail(const std::string& key, const std::string& reason) {
    if (reported_.insert(key).second) Log::Error("could not load image {}: {}", key, reason);
}

void ImageLoader::Drop(const std::filesystem::path& path) {
    std::string key = path.lexically_normal().string();
    Forget(key);
    reported_.erase(key); // a new file under this name gets its own report
    if (auto it = pending_.find(key); it != pending_.end()) it->second.cacheable = false;
}

bool ImageLoader::IsCached(const std::filesystem::path& path) const {
    return cache_.contains(path.lexically_normal().string());
}

void ImageLoader::Store(const std::string& key, std::shared_ptr<const PixelImage> image, Stamp stamp) {
    // Removes an older entry first, or its bytes would be counted twice and its list node left
    // behind.
    Forget(key);
    recent_.push_front(key);
    cachedBytes_ += image->rgba.size();
    cache_[key] = Entry{std::move(image), stamp, recent_.begin()};
    TrimToBudget();
}

void ImageLoader::Forget(const std::string& key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return;
    cachedBytes_ -= it->second.image->rgba.size();
    // TrimToBudget passes a reference to this very node as the key, so the key must not be read
    // after this line; the erase below goes by iterator.
    recent_.erase(it->second.recent);
    cache_.erase(it);
}

void ImageLoader::SetCacheBudget(std::size_t bytes) {
    budget_ = bytes;
    TrimToBudget();
}

void ImageLoader::TrimToBudget() {
    // With a budget of 100 bytes, two 64-byte images make 128, so the older is dropped and 64
    // remain. An image larger than the whole budget is dropped too, but its callbacks still
    // receive it.
    while (cachedBytes_ > budget_ && !recent_.empty())
        Forget(recent_.back());
}

} // namespace fe
