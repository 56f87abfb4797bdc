#pragma once
// The browser's share sheet: hands the file to the Web Share API where the browser has it (phones),
// else downloads it. The page answers later; the result reaches the request's callback on the main
// thread as on the desktop: Shared, Cancelled (the player closed the sheet) or Failed.

#include "engine/core/WorldFwd.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/ShareBackend.h"

#include <map>

namespace fe {

class WebShareSheet : public ShareBackend {
public:
    explicit WebShareSheet(World& world);
    ~WebShareSheet() override;

    void Share(ShareRequest request) override;
    // Called by the page with the id Share gave it and 0 shared, 1 cancelled or 2 failed; `target` is
    // "Web Share" or "download".
    static void Answer(int id, int result, const std::string& target);

private:
    MainThreadDispatcher::Sender sender_;
    std::map<int, ShareRequest> pending_;
    int nextId_ = 1;
};

} // namespace fe
