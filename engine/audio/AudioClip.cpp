/*
 * Decodes sound files into 16-bit samples and wraps them in validated, uniquely numbered clips.
 * Load checks the file and its header, reads the samples and passes them through FromSamples to
 * the constructor, which repeats the shape checks for callers that supply samples directly.
 * Failures found by these checks are thrown as AudioClipError.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <atomic>

namespace fe {

namespace {

std::uint64_t NextClipId() {
    // Starts at 1 because VoiceState uses clip id 0 for no clip; the atomic keeps ids unique
    // across threads.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

} // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> pcm, int sampleRate, int channels)
    : name_(std::move(name)), id_(NextClipId()), pcm_(std::move(pcm)), sampleRate_(sampleRate),
      channels_(channels) {
    // This check comes first because the modulo below divides by the channel count.
    if (channels_ != 1 && channels_ != 2)
        throw AudioClipError(name_ + ": " + std::to_string(channels_) + " channels, expected 1 or 2");
    if (sampleRate_ <= 0) throw AudioClipError(name_ + ": sample rate must be positive");
    if (pcm_.size() % static_cast<std::size_t>(channels_) != 0)
        throw AudioClipError(name_ + ": sample count is not a whole number of frames");
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> pcm,
                                                        int sampleRate, int channels) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(pcm), sampleRate, channels);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    const std::string where = path.string();
    // With the error code overload a filesystem error yields false and ends in the AudioClipError
    // below, not a filesystem exception.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw AudioClipError("audio clip " + where + ": file not found");
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open(where.c_str(), SFM_READ, &info));
    if (!file) throw AudioClipError("audio clip " + where + ": cannot decode (" + sf_strerror(nullptr) + ")");
    if (info.channels != 1 && info.channels != 2)
        throw AudioClipError("audio clip " + where + ": " + std::to_string(info.channels) +
                             " channels, expected mono or stereo");
    if (info.frames <= 0) throw AudioClipError("audio clip " + where + ": no samples");
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(info.frames) *
                                  static_cast<std::size_t>(info.channels));
    sf_count_t read = sf_readf_short(file.get(), pcm.data(), info.frames);
    if (read <= 0)
        throw AudioClipError("audio clip " + where + ": read failed (" + sf_strerror(file.get()) + ")");
    // The decoder may deliver fewer frames than the header announced, so the unread tail is cut
    // off.
    pcm.resize(static_cast<std::size_t>(read) * static_cast<std::size_t>(info.channels));
    return FromSamples(path.stem().string(), std::move(pcm), info.samplerate, info.channels);
}

} // namespace fe
