#pragma once
// Keeps the browser build's data folder across reloads: the page mounts it on IndexedDB before the
// game starts, and this service copies it back to IndexedDB at the start of the frame after any save.

#include "engine/core/World.h"

#include <cstdint>

namespace fe {

class WebStorage : public WorldService {
public:
    // The folder the page mounted (see the page script); saves go there.
    static constexpr const char* kDataFolder = "/data";

    explicit WebStorage(World& world);
    ~WebStorage() override;

private:
    World& world_;
    int hook_ = 0;
    std::uint64_t syncedWrites_ = 0;
};

} // namespace fe
