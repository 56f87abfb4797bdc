#pragma once
// Desktop share sheet: copies the shared file into ~/Pictures/Frostova and opens the copy with the
// desktop's opener on a worker thread, then on the main thread puts the text and link on the clipboard.
// Reports Shared once the copy is in the Pictures folder and opened, Failed when it could not be made,
// or could not be opened (then naming the copy, which stays).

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
    // Opens a file:// URL, on the worker; the default runs xdg-open. False when it failed.
    using Opener = std::function<bool(const std::string& url)>;

    // The Pictures folder is asked for once (xdg-user-dir) unless given.
    explicit SdlShareSheet(World& world, std::optional<std::filesystem::path> pictures = std::nullopt,
                           Opener opener = {});
    ~SdlShareSheet() override;

    void Share(ShareRequest request) override;

    static constexpr const char* targetName = "Pictures folder";

private:
    static void PutOnClipboard(const ShareRequest& request);

    MainThreadDispatcher::Sender sender_;
    Opener opener_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::optional<std::filesystem::path> pictures_; // touched only on the worker
    WorkerThread worker_{"share", WorkerThread::OnExit::FinishQueued};
};

} // namespace fe
