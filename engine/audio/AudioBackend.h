#pragma once
// The mixer seam under AudioSource: voices with a gain, a pitch, a loop flag and one clip at a time.
// OpenAlBackend is the real output; SilentBackend keeps the same state when there is no device.

#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace fe {

using VoiceId = int;

// What the mixer holds for a voice, read back from the mixer itself (tests assert on it).
struct VoiceState {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool looping = false;
    bool playing = false;
    std::uint64_t clipId = 0; // 0: no clip attached
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLooping(VoiceId voice, bool looping) = 0;
    // Starts the clip from its beginning, cutting off whatever the voice played.
    virtual void Play(VoiceId voice, const AudioClipPtr& clip) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual VoiceState Query(VoiceId voice) const = 0;
    // Called once a frame with the frame time (housekeeping, the silent backend's clock).
    virtual void Advance(float /*deltaTime*/) {}
    // False when sounds are kept as state only.
    virtual bool HasOutput() const = 0;
};

} // namespace fe
