#pragma once
// What shows a share sheet: the desktop copy-and-open back end, or a recorder in tests. It must answer
// every request exactly once, on the main thread, and never inside Share itself.

#include "engine/platform/ShareRequest.h"

namespace fe {

class ShareBackend {
public:
    virtual ~ShareBackend() = default;
    virtual void Share(ShareRequest request) = 0;
};

} // namespace fe
