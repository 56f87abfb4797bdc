#pragma once
// Sound data loaded once and shared by every source that plays it: 16-bit PCM, interleaved when the
// file has two channels. Clips are immutable; the audio device uploads each one to the mixer on first play.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fe {

// A clip file that is missing, unreadable or in a shape we cannot play (message names file and reason).
class AudioClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AudioClip {
public:
    // Decodes any format libsndfile reads (WAV, OGG, FLAC); mono or stereo.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path);
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<std::int16_t> pcm,
                                                        int sampleRate, int channels = 1);

    const std::string& Name() const { return name_; }
    // Unique per clip for the process's lifetime (the mixer caches uploads by it).
    std::uint64_t Id() const { return id_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    const std::vector<std::int16_t>& Pcm() const { return pcm_; }
    std::size_t FrameCount() const { return pcm_.size() / static_cast<std::size_t>(channels_); }
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate_); }

    AudioClip(std::string name, std::vector<std::int16_t> pcm, int sampleRate, int channels);

private:
    std::string name_;
    std::uint64_t id_;
    std::vector<std::int16_t> pcm_;
    int sampleRate_;
    int channels_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace fe
