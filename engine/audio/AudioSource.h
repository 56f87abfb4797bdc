#pragma once
// A component that plays one clip at a time with its own volume, pitch and loop flag. Play starts the
// clip from the beginning and cuts off whatever the source was playing. Volume and pitch may be changed
// every frame (a tween fades music through Volume/SetVolume). A disabled source falls silent.

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace fe {

class AudioDevice;

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip, float volume = 1.0f, bool loop = false);

    const AudioClipPtr& Clip() const { return clip_; }
    // Takes effect at the next Play; the clip playing now keeps playing.
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    void SetVolume(float volume); // clamped to 0..1
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch); // kept above zero: the mixer has no reverse playback
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);

    void Play();
    void Stop();
    bool IsPlaying() const;

    // What the mixer holds for this source (tests).
    VoiceState MixerState() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioDevice& Device() const;
    // The voice on the current backend, created on first use.
    VoiceId Voice() const;
    void ApplySettings(VoiceId voice) const;

    AudioClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    mutable VoiceId voice_ = 0;
    mutable int generation_ = -1;
};

} // namespace fe
