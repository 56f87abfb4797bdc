#pragma once
// The world's audio output: opens OpenAL Soft's default device when the world first needs sound (not
// at all when a backend is chosen first, as a muted game does) and
// falls back to silent voices when there is none (logged once per run), so the game never fails for
// want of a sound card. Audio sources play through it; tests may swap in another backend.

#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"

#include <memory>

namespace fe {

class AudioDevice final : public WorldService {
public:
    explicit AudioDevice(World& world);
    ~AudioDevice() override;

    static AudioDevice& Current() { return World::Current().Service<AudioDevice>(); }

    AudioBackend& Backend();
    bool HasOutput() { return Backend().HasOutput(); }
    // Replaces the backend; sources re-create their voices on their next call.
    void UseBackend(std::unique_ptr<AudioBackend> backend);
    // Bumped by UseBackend, so a source can tell that its voice belongs to an older backend.
    int Generation() const { return generation_; }

private:
    void OpenDefault();

    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    int generation_ = 0;
    int hook_ = 0;
};

} // namespace fe
