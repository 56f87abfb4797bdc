/*
 * Keeps volume, pitch and loop flag in the component and copies them to a mixer voice made on
 * first use. Voice() compares the stored generation with the device's and makes a new voice when
 * they differ, so a source carries on after the generation changes. The setters reach the backend
 * only once a voice exists; until then the stored values wait for ApplySettings.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace fe {

namespace {
constexpr float kMinimumPitch = 0.01f;
}

AudioSource::AudioSource(AudioClipPtr clip, float volume, bool loop)
    : clip_(std::move(clip)), volume_(std::clamp(volume, 0.0f, 1.0f)), loop_(loop) {}

AudioDevice& AudioSource::Device() const {
    return gameObject()->OwnerWorld().Service<AudioDevice>();
}

VoiceId AudioSource::Voice() const {
    AudioDevice& device = Device();
    if (generation_ != device.Generation() || voice_ == 0) {
        voice_ = device.Backend().CreateVoice();
        generation_ = device.Generation();
        ApplySettings(voice_);
    }
    return voice_;
}

void AudioSource::ApplySettings(VoiceId voice) const {
    AudioBackend& backend = Device().Backend();
    backend.SetGain(voice, volume_);
    backend.SetPitch(voice, pitch_);
    backend.SetLooping(voice, loop_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ != 0) Device().Backend().SetGain(Voice(), volume_);
}

void AudioSource::SetPitch(float pitch) {
    // Zero and negative pitches end up at the minimum: SetPitch(-2) stores 0.01.
    pitch_ = std::max(pitch, kMinimumPitch);
    if (voice_ != 0) Device().Backend().SetPitch(Voice(), pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_ != 0) Device().Backend().SetLooping(Voice(), loop_);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    VoiceId voice = Voice();
    ApplySettings(voice);
    Device().Backend().Play(voice, clip_);
}

void AudioSource::Stop() {
    if (voice_ != 0) Device().Backend().Stop(Voice());
}

bool AudioSource::IsPlaying() const {
    // Testing voice_ first keeps a mere question from creating a voice, which MixerState would do.
    return voice_ != 0 && MixerState().playing;
}

VoiceState AudioSource::MixerState() const {
    return Device().Backend().Query(Voice());
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    if (voice_ == 0) return;
    AudioDevice& device = Device();
    // Backends number voices from 1, so an id from another generation could name some other
    // source's voice here.
    if (generation_ == device.Generation()) device.Backend().DestroyVoice(voice_);
    voice_ = 0;
}

} // namespace fe
