/*
 * One compile-time table pairs pointers to AudioManager's clip fields with file names, and
 * LoadInto walks it, storing each loaded clip through its member pointer. Load turns a clip error
 * into null, so one bad file does not end the loop.
 */
#include "game/services/AudioClipFiles.h"

#include "engine/core/Log.h"

#include <array>

namespace frostova {

namespace {

// The like count-up plays popClip as well; like_tick.wav is not one of the manager's clips.
constexpr auto kClipFiles = std::to_array<AudioClipFile>({
    {&AudioManager::shopClip, "music_shop.wav"},
    {&AudioManager::gameplayClip, "music_gameplay.wav"},
    {&AudioManager::popClip, "pop.wav"},
    {&AudioManager::cameraShutterClip, "camera_shutter.wav"},
    {&AudioManager::upgradeClip, "upgrade.wav"},
    {&AudioManager::negativeClip, "negative.wav"},
    {&AudioManager::glitterClip, "glitter.wav"},
    {&AudioManager::stickerAttachClip, "sticker_attach.wav"},
    {&AudioManager::wingRevealClip, "wing_reveal.wav"},
    {&AudioManager::cashRegisterClip, "cash_register.wav"},
});

} // namespace

// The span views static storage, so callers may keep it for the whole run.
std::span<const AudioClipFile> AudioClipFiles::Table() {
    return kClipFiles;
}

void AudioClipFiles::LoadInto(AudioManager& manager, const std::filesystem::path& folder) {
    // The result is stored even when it is null, so a failed reload also clears the clip that was
    // there before.
    for (const AudioClipFile& entry : kClipFiles)
        manager.*entry.field = Load(folder / entry.fileName);
}

fe::AudioClipPtr AudioClipFiles::Load(const std::filesystem::path& file) {
    try {
        return fe::AudioClip::Load(file);
    } catch (const fe::AudioClipError& e) {
        fe::Log::Error("{}; that sound stays silent", e.what());
        return nullptr;
    }
}

} // namespace frostova
