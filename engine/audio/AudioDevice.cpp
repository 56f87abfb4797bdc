#include "engine/audio/AudioDevice.h"

#include "engine/audio/OpenAlBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Log.h"

#include <atomic>

namespace fe {

AudioDevice::AudioDevice(World& world) : world_(world) {
    std::string failure;
    if (auto openAl = OpenAlBackend::OpenDefault(failure)) {
        backend_ = std::move(openAl);
    } else {
        static std::atomic<bool> reported{false};
        if (!reported.exchange(true)) Log::Info("audio: {}; the game runs without sound", failure);
        backend_ = std::make_unique<SilentBackend>();
    }
    hook_ = world_.AddFrameHook(FramePhase::Render, [this](float dt) { backend_->Advance(dt); });
}

AudioDevice::~AudioDevice() {
    world_.RemoveFrameHook(hook_);
}

void AudioDevice::UseBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    ++generation_;
}

} // namespace fe
