#pragma once
// Desktop share sheet: copies the shared file into ~/Pictures/Frostova on a worker thread, then on the
// main thread puts the text and link on the clipboard and opens the copy with the desktop's opener.
// Reports Shared once the copy is in the Pictures folder, Failed when it could not be made.

#include "engine/core/WorldFwd.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/ShareBackend.h"
#include "engine/platform/WorkerThread.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace fe {

class SdlShareSheet : public ShareBackend {
public:
    // Opens a file:// URL; the default is the desktop's opener (SDL_OpenURL). False when it failed.
    using Opener = std::function<bool(const std::string& url)>;

    // The Pictures folder is asked for once (xdg-user-dir) unless given.
    explicit SdlShareSheet(World& world, std::optional<std::filesystem::path> pictures = std::nullopt,
                           Opener opener = {});
    ~SdlShareSheet() override;

    void Share(ShareRequest request) override;

    static constexpr const char* targetName = "Pictures folder";

private:
    void Open(const ShareRequest& request, const std::filesystem::path& copy);

    MainThreadDispatcher::Sender sender_;
    Opener opener_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::optional<std::filesystem::path> pictures_; // touched only on the worker
    WorkerThread worker_{"share", WorkerThread::OnExit::FinishQueued};
};

} // namespace fe
