// frostova-sounds: synthesises the game's sound effects, client voices and music loops into WAV files
// (mono, 16-bit, 22.05 kHz). The output is the same on every run: all randomness is seeded.

#include "tools/frostova-sounds/SoundBank.h"

#include <CLI/CLI.hpp>
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

using namespace frostova::sounds;

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

// Written next to the target and renamed over it, so an interrupted run never leaves half a file.
bool WriteWav(const std::filesystem::path& path, const Signal& samples) {
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    auto temp = path;
    temp += ".tmp";
    std::vector<std::int16_t> pcm = ToPcm16(samples);
    {
        std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open(temp.c_str(), SFM_WRITE, &info));
        if (!file) {
            std::fprintf(stderr, "%s: cannot write (%s)\n", temp.c_str(), sf_strerror(nullptr));
            return false;
        }
        // Plain chunk layout: no peak chunk, so the bytes depend on the samples alone.
        sf_command(file.get(), SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
        if (sf_write_short(file.get(), pcm.data(), static_cast<sf_count_t>(pcm.size())) !=
            static_cast<sf_count_t>(pcm.size())) {
            std::fprintf(stderr, "%s: short write (%s)\n", temp.c_str(), sf_strerror(file.get()));
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) std::fprintf(stderr, "%s: %s\n", path.c_str(), ec.message().c_str());
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Synthesise Frostova's sounds and music into WAV files"};
    std::filesystem::path out = std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) / "audio";
    bool list = false;
    app.add_option("--out", out, "Folder to write the WAV files into");
    app.add_flag("--list", list, "Print the sounds without writing them");
    CLI11_PARSE(app, argc, argv);

    std::error_code ec;
    if (!list) std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "%s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    bool ok = true;
    for (const Sound& sound : AllSounds()) {
        float seconds = static_cast<float>(sound.samples.size()) / kSampleRate;
        std::printf("%-22s %6.2f s  peak %5.1f dBFS%s\n", sound.file.c_str(), seconds,
                    20.0f * std::log10(std::max(Peak(sound.samples), 1e-6f)), sound.loop ? "  loop" : "");
        if (!list) ok = WriteWav(out / sound.file, sound.samples) && ok;
    }
    return ok ? 0 : 1;
}
