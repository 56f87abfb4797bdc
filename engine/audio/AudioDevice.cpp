/*
 * Creates the mixer backend on first use and advances it from a Render-phase hook. The hook skips
 * frames while there is no backend, so it never opens a device itself.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/OpenAlBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Log.h"

#include <atomic>

namespace fe {

AudioDevice::AudioDevice(World& world) : world_(world) {
    hook_ = world_.AddFrameHook(FramePhase::Render, [this](float dt) {
        if (backend_) backend_->Advance(dt);
    });
}

AudioBackend& AudioDevice::Backend() {
    if (!backend_) OpenDefault();
    return *backend_;
}

void AudioDevice::OpenDefault() {
    std::string failure;
    if (auto openAl = OpenAlBackend::OpenDefault(failure)) {
        backend_ = std::move(openAl);
        return;
    }
    static std::atomic<bool> reported{false};
    if (!reported.exchange(true)) Log::Info("audio: {}; the game runs without sound", failure);
    backend_ = std::make_unique<SilentBackend>();
}

AudioDevice::~AudioDevice() {
    world_.RemoveFrameHook(hook_);
}

void AudioDevice::UseBackend(std::unique_ptr<AudioBackend> backend) {
    // Replacing the pointer destroys the previous backend, if there was one. After a null argument
    // the next Backend call opens the default again.
    backend_ = std::move(backend);
    ++generation_;
}

} // namespace fe
