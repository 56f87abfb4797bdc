#pragma once
// Voices without an output device: the state of every voice is kept and a played clip counts as playing
// for its length (scaled by pitch) in frame time, so a game without sound behaves like one with it.

#include "engine/audio/AudioBackend.h"

#include <unordered_map>

namespace fe {

class SilentBackend final : public AudioBackend {
public:
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override { voices_.erase(voice); }
    void SetGain(VoiceId voice, float gain) override { voices_[voice].state.gain = gain; }
    void SetPitch(VoiceId voice, float pitch) override { voices_[voice].state.pitch = pitch; }
    void SetLooping(VoiceId voice, bool looping) override { voices_[voice].state.looping = looping; }
    void Play(VoiceId voice, const AudioClipPtr& clip) override;
    void Stop(VoiceId voice) override;
    VoiceState Query(VoiceId voice) const override;
    void Advance(float deltaTime) override;
    bool HasOutput() const override { return false; }

private:
    struct Voice {
        VoiceState state;
        float clipLength = 0.0f;
        float position = 0.0f; // seconds of clip played
    };
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId nextId_ = 1;
};

} // namespace fe
