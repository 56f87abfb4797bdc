#include "engine/platform/sdl/SdlShareSheet.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopShare.h"

#include <SDL.h>

namespace fe {

SdlShareSheet::SdlShareSheet(World& world, std::optional<std::filesystem::path> pictures, Opener opener)
    : sender_(world.Service<MainThreadDispatcher>().ThreadSafeSender()), opener_(std::move(opener)),
      pictures_(std::move(pictures)) {
    // SDL hands the URL to the opener as a single argument (no shell); it is percent-encoded besides.
    if (!opener_)
        opener_ = [](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) == 0) return true;
            Log::Info("share: the desktop opener failed ({})", SDL_GetError());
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
        sender_.Post([this, shared, alive, copy, error] {
            if (!copy) {
                Log::Error("share failed: {}", error);
                if (shared->onResult) shared->onResult(ShareResult::Failed, "");
                return;
            }
            if (*alive) Open(*shared, *copy);
            if (shared->onResult) shared->onResult(ShareResult::Shared, targetName);
        });
    });
}

void SdlShareSheet::Open(const ShareRequest& request, const std::filesystem::path& copy) {
    std::string clip = DesktopShare::ClipboardText(request.text, request.link);
    if (!clip.empty() && SDL_SetClipboardText(clip.c_str()) != 0)
        Log::Info("share: the clipboard is unavailable ({})", SDL_GetError());
    std::string url = DesktopShare::FileUrl(std::filesystem::absolute(copy));
    if (!opener_(url)) Log::Info("share: {} saved but not opened", copy.string());
}

} // namespace fe
