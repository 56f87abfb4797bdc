#pragma once
// Sound output through OpenAL Soft: one AL source per voice, one AL buffer per clip (uploaded on first
// play, freed once the clip is gone). Either the system's default device or a loopback device that
// mixes only when asked (tests render its output and look at the samples).

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace fe {

class OpenAlBackend final : public AudioBackend {
public:
    // Null when no device can be opened; `failure` then says why.
    static std::unique_ptr<OpenAlBackend> OpenDefault(std::string& failure);
    static std::unique_ptr<OpenAlBackend> OpenLoopback(int sampleRate, std::string& failure);
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLooping(VoiceId voice, bool looping) override;
    void Play(VoiceId voice, const AudioClipPtr& clip) override;
    void Stop(VoiceId voice) override;
    VoiceState Query(VoiceId voice) const override;
    void Advance(float deltaTime) override;
    bool HasOutput() const override { return true; }

    // Loopback only: mixes `frames` stereo frames and returns them interleaved.
    std::vector<float> Render(int frames);
    const std::string& DeviceName() const { return deviceName_; }

private:
    struct Device;
    struct Buffer {
        unsigned id = 0;
        std::weak_ptr<const AudioClip> clip;
    };
    explicit OpenAlBackend(std::unique_ptr<Device> device);
    void MakeCurrent() const;
    unsigned BufferFor(const AudioClipPtr& clip);
    void CollectBuffers();

    std::unique_ptr<Device> device_;
    std::string deviceName_;
    std::unordered_map<VoiceId, unsigned> sources_;
    std::unordered_map<VoiceId, std::uint64_t> voiceClip_;
    std::unordered_map<std::uint64_t, Buffer> buffers_;
    VoiceId nextId_ = 1;
};

} // namespace fe
