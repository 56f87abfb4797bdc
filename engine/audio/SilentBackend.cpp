/*
 * Plays clips on paper only: Play notes the clip's length, Advance moves the position, and playing
 * turns false once the position reaches that length.
 */
#include "engine/audio/SilentBackend.h"

namespace fe {

VoiceId SilentBackend::CreateVoice() {
    VoiceId id = nextId_++;
    voices_[id] = {};
    return id;
}

void SilentBackend::Play(VoiceId voice, const AudioClipPtr& clip) {
    Voice& v = voices_[voice];
    v.state.clipId = clip ? clip->Id() : 0;
    v.clipLength = clip ? clip->Length() : 0.0f;
    v.position = 0.0f;
    v.state.playing = clip != nullptr;
}

void SilentBackend::Stop(VoiceId voice) {
    Voice& v = voices_[voice];
    v.state.playing = false;
    v.position = 0.0f;
}

VoiceState SilentBackend::Query(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? VoiceState{} : it->second.state;
}

void SilentBackend::Advance(float deltaTime) {
    for (auto& [id, v] : voices_) {
        // Looping voices have no end to reach, so their position isn't tracked.
        if (!v.state.playing || v.state.looping) continue;
        // At pitch 2 a 3-second clip ends after 1.5 seconds of frame time.
        v.position += deltaTime * v.state.pitch;
        if (v.position >= v.clipLength) v.state.playing = false;
    }
}

} // namespace fe
