/*
 * Maps voice ids to AL sources and clip ids to AL buffers, all living in one context. Play looks
 * up the voice's source, gets the clip's buffer from BufferFor and records the pairing in
 * voiceClip_; CollectBuffers, run from Advance, reads that record to tell which buffers must stay.
 * AL calls act on whichever context is current, so the voice methods start with MakeCurrent. Calls
 * on an unknown voice change nothing, and Query answers them with a default state.
 */
#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
// OpenAL Soft's loopback extension renders for tests; the browser's OpenAL has no such header.
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#define FE_OPENAL_LOOPBACK 1
#else
using LPALCRENDERSAMPLESSOFT = void (*)(ALCdevice*, ALCvoid*, ALCsizei);
#endif

#include <algorithm>

namespace fe {

// --- device and context

struct OpenAlBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Stays null for the default device; Render then returns silence.
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;

    // Runs also when an open function gives up halfway, so either pointer may be null. The context
    // goes first, because OpenAL won't close a device that still has one, and it must not be
    // current when destroyed.
    ~Device() {
        if (context) {
            ALCcontext* current = alcGetCurrentContext();
            if (current == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

void OpenAlBackend::MakeCurrent() const {
    // Several backends may be alive for a moment (a test swapping one in); AL calls go to the current one.
    if (alcGetCurrentContext() != device_->context) alcMakeContextCurrent(device_->context);
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenDefault(std::string& failure) {
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (!device->device) {
        failure = "no OpenAL output device could be opened";
        return nullptr;
    }
    device->context = alcCreateContext(device->device, nullptr);
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        failure = "the OpenAL device refused a context";
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(device)));
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenLoopback(int sampleRate, std::string& failure) {
#ifndef FE_OPENAL_LOOPBACK
    (void)sampleRate;
    failure = "OpenAL has no loopback devices";
    return nullptr;
#else
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        failure = "OpenAL has no loopback devices";
        return nullptr;
    }
    // Extension functions are fetched at run time and may come back null, hence the checks before
    // use.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto device = std::make_unique<Device>();
    device->renderSamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    device->device = open ? open(nullptr) : nullptr;
    if (!device->device || !device->renderSamples) {
        failure = "the OpenAL loopback device could not be opened";
        return nullptr;
    }
    // Stereo floats here must match Render, which hands over a float buffer with two values per
    // frame. The closing 0 ends the list.
    const ALCint attributes[] = {
        ALC_FREQUENCY,  sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
        ALC_FLOAT_SOFT, 0};
    device->context = alcCreateContext(device->device, attributes);
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        failure = "the OpenAL loopback device refused a context";
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(device)));
#endif
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Device> device) : device_(std::move(device)) {
    // alcGetString may return null, which a std::string can't be assigned from.
    if (const ALCchar* name = alcGetString(device_->device, ALC_DEVICE_SPECIFIER)) deviceName_ = name;
}

OpenAlBackend::~OpenAlBackend() {
    // A newer backend may own the current context already; give it back after cleaning up ours.
    ALCcontext* previous = alcGetCurrentContext();
    // Deletes go to the current context, so ours must be current for them.
    alcMakeContextCurrent(device_->context);
    for (auto& [voice, source] : sources_) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    // Buffers come after the sources, since AL refuses to delete a buffer still attached to one.
    for (auto& [clip, buffer] : buffers_)
        alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(previous != device_->context ? previous : nullptr);
}

// --- voices

VoiceId OpenAlBackend::CreateVoice() {
    MakeCurrent();
    ALuint source = 0;
    alGenSources(1, &source);
    // Interface and music sounds: not placed in space, always centred on the listener.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    // Ids start at 1 and aren't reused after a destroy, which leaves 0 free for callers to mean no
    // voice.
    VoiceId id = nextId_++;
    sources_[id] = source;
    return id;
}

void OpenAlBackend::DestroyVoice(VoiceId voice) {
    MakeCurrent();
    auto it = sources_.find(voice);
    if (it == sources_.end()) return;
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    sources_.erase(it);
    // Without this the dead voice would hold its clip's buffer in CollectBuffers for good.
    voiceClip_.erase(voice);
}

void OpenAlBackend::SetGain(VoiceId voice, float gain) {
    MakeCurrent();
    if (auto it = sources_.find(voice); it != sources_.end()) alSourcef(it->second, AL_GAIN, gain);
}

void OpenAlBackend::SetPitch(VoiceId voice, float pitch) {
    MakeCurrent();
    if (auto it = sources_.find(voice); it != sources_.end()) alSourcef(it->second, AL_PITCH, pitch);
}

void OpenAlBackend::SetLooping(VoiceId voice, bool looping) {
    MakeCurrent();
    if (auto it = sources_.find(voice); it != sources_.end())
        alSourcei(it->second, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void OpenAlBackend::Play(VoiceId voice, const AudioClipPtr& clip) {
    MakeCurrent();
    auto it = sources_.find(voice);
    if (it == sources_.end()) return;
    ALuint source = it->second;
    alSourceStop(source); // a buffer can only be swapped on a stopped source
    if (!clip) {
        // Detaching the buffer and dropping the record lets CollectBuffers free it later.
        alSourcei(source, AL_BUFFER, 0);
        voiceClip_.erase(voice);
        return;
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    // The record outlives Stop and the clip's natural end, because the source keeps its buffer
    // attached until the next Play or DestroyVoice.
    voiceClip_[voice] = clip->Id();
    alSourceRewind(source);
    alSourcePlay(source);
}

void OpenAlBackend::Stop(VoiceId voice) {
    MakeCurrent();
    if (auto it = sources_.find(voice); it != sources_.end()) alSourceStop(it->second);
}

VoiceState OpenAlBackend::Query(VoiceId voice) const {
    MakeCurrent();
    VoiceState state;
    auto it = sources_.find(voice);
    if (it == sources_.end()) return state;
    ALint looping = 0, playing = 0;
    alGetSourcef(it->second, AL_GAIN, &state.gain);
    alGetSourcef(it->second, AL_PITCH, &state.pitch);
    alGetSourcei(it->second, AL_LOOPING, &looping);
    alGetSourcei(it->second, AL_SOURCE_STATE, &playing);
    state.looping = looping == AL_TRUE;
    // A clip that has run out reads AL_STOPPED, so playing turns false without any bookkeeping
    // here.
    state.playing = playing == AL_PLAYING;
    ALint buffer = 0;
    alGetSourcei(it->second, AL_BUFFER, &buffer);
    if (buffer != 0)
        if (auto clip = voiceClip_.find(voice); clip != voiceClip_.end()) state.clipId = clip->second;
    return state;
}

// Elapsed time is ignored, since OpenAL does the mixing itself; the frame tick serves only to free
// buffers.
void OpenAlBackend::Advance(float) {
    MakeCurrent();
    CollectBuffers();
}

std::vector<float> OpenAlBackend::Render(int frames) {
    MakeCurrent();
    // Two floats per frame: 480 frames give 960 samples. A negative count gives an empty vector.
    std::vector<float> samples(static_cast<std::size_t>(std::max(frames, 0)) * 2);
    if (device_->renderSamples && frames > 0) device_->renderSamples(device_->device, samples.data(), frames);
    return samples;
}

// --- buffers

unsigned OpenAlBackend::BufferFor(const AudioClipPtr& clip) {
    auto found = buffers_.find(clip->Id());
    if (found != buffers_.end()) return found->second.id;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto& pcm = clip->Pcm();
    // The size is in bytes, so 1000 samples are passed as 2000. AL copies the data, so the clip
    // may die afterwards.
    alBufferData(buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip->SampleRate());
    // The clip is held weakly, so this cache doesn't keep it alive.
    buffers_[clip->Id()] = {buffer, clip};
    return buffer;
}

void OpenAlBackend::CollectBuffers() {
    // A buffer whose clip is gone is freed once no voice still holds it.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        bool inUse = std::any_of(voiceClip_.begin(), voiceClip_.end(),
                                 [&](const auto& entry) { return entry.second == it->first; });
        if (it->second.clip.expired() && !inUse) {
            alDeleteBuffers(1, &it->second.id);
            // erase returns the next entry, so the iterator is advanced by hand only when nothing
            // was removed.
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace fe
