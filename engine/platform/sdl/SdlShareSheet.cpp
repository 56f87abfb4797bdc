#include "engine/platform/sdl/SdlShareSheet.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopShare.h"
#include "engine/platform/Subprocess.h"

#include <SDL.h>

namespace fe {

SdlShareSheet::SdlShareSheet(World& world, std::optional<std::filesystem::path> pictures, Opener opener)
    : sender_(world.Service<MainThreadDispatcher>().ThreadSafeSender()), opener_(std::move(opener)),
      pictures_(std::move(pictures)) {
    // SDL_OpenURL reports success even when no opener exists, so xdg-open is run and its exit status
    // read; the URL is one argument (no shell) and percent-encoded besides.
    if (!opener_)
        opener_ = [](const std::string& url) {
            std::string error;
            if (Subprocess::Capture(DesktopShare::OpenerCommand(url), error, 10.0)) return true;
            Log::Info("share: the desktop opener failed ({})", error);
            return false;
        };
}

SdlShareSheet::~SdlShareSheet() {
    *alive_ = false;
}

void SdlShareSheet::Share(ShareRequest request) {
    auto shared = std::make_shared<ShareRequest>(std::move(request));
    worker_.Submit([this, shared, alive = alive_] {
        if (!pictures_) pictures_ = DesktopShare::PicturesFolder();
        std::string error;
        auto copy = DesktopShare::CopyToPictures(shared->file, *pictures_, error);
        // The opener may take a moment: it runs here, off the main thread.
        bool opened = copy && opener_(DesktopShare::FileUrl(std::filesystem::absolute(*copy)));
        sender_.Post([shared, alive, copy, opened, error] {
            if (!copy) {
                Log::Error("share failed: {}", error);
                if (shared->onResult) shared->onResult(ShareResult::Failed, "");
                return;
            }
            if (*alive) PutOnClipboard(*shared);
            if (!opened) {
                Log::Error("share failed: nothing opened the photo; it is saved as {}", copy->string());
                if (shared->onResult) shared->onResult(ShareResult::Failed, copy->string());
                return;
            }
            if (shared->onResult) shared->onResult(ShareResult::Shared, targetName);
        });
    });
}

void SdlShareSheet::PutOnClipboard(const ShareRequest& request) {
    std::string clip = DesktopShare::ClipboardText(request.text, request.link);
    if (!clip.empty() && SDL_SetClipboardText(clip.c_str()) != 0)
        Log::Info("share: the clipboard is unavailable ({})", SDL_GetError());
}

} // namespace fe
