#include "engine/platform/web/WebStorage.h"

#include "engine/platform/AtomicFile.h"

#include <emscripten.h>

namespace fe {

namespace {
EM_JS(void, FeStorageSync, (), { Module.frostova.storage.sync(); });

// The data folder is in memory: fsync would only start a copy of all of it in the middle of a write.
[[maybe_unused]] const bool kMemoryFiles = (AtomicFile::SetSyncToDisk(false), true);
} // namespace

WebStorage::WebStorage(World& world) : world_(world), syncedWrites_(AtomicFile::Writes()) {
    // Each file is written whole (temp file, rename) before the copy starts, so IndexedDB only ever
    // holds whole files; a copy asked for while one runs is made right after it.
    hook_ = world.AddFrameHook(FramePhase::Input, [this](float) {
        std::uint64_t writes = AtomicFile::Writes();
        if (writes == syncedWrites_) return;
        syncedWrites_ = writes;
        FeStorageSync();
    });
}

WebStorage::~WebStorage() {
    world_.RemoveFrameHook(hook_);
}

} // namespace fe
