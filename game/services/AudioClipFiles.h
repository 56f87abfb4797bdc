#pragma once
// Which sound file fills which clip field of the audio manager, and the loader that fills them from a
// folder (the content's assets/audio). A file that does not load is logged with its name and leaves
// its field empty, so that one sound is silent and the rest of the game plays on.

#include "game/services/AudioManager.h"

#include <filesystem>
#include <span>

namespace frostova {

struct AudioClipFile {
    fe::AudioClipPtr AudioManager::*field;
    const char* fileName;
};

class AudioClipFiles {
public:
    static std::span<const AudioClipFile> Table();
    // Fills every clip field of `manager` from `folder`.
    static void LoadInto(AudioManager& manager, const std::filesystem::path& folder);
    // The clip, or null after logging the file and the reason.
    static fe::AudioClipPtr Load(const std::filesystem::path& file);
};

} // namespace frostova
