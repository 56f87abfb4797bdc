#pragma once
// The platform share sheet the game opens to share a photo. Requests go to the installed back end
// (desktop: copy to the Pictures folder and open it); headless worlds record them.

#include "engine/core/World.h"
#include "engine/platform/ShareBackend.h"

#include <memory>

namespace fe {

class ShareSheet : public WorldService {
public:
    explicit ShareSheet(World& world);

    void Share(ShareRequest request) { backend_->Share(std::move(request)); }

    template <class T>
    T& Install(std::unique_ptr<T> backend) {
        T& raw = *backend;
        backend_ = std::move(backend);
        return raw;
    }
    ShareBackend& Backend() { return *backend_; }

private:
    std::unique_ptr<ShareBackend> backend_;
};

} // namespace fe
