#pragma once
// Builds the common scene's audio manager: its three sources (the music one loops) and every clip
// loaded from the sound folder.

#include "engine/core/WorldFwd.h"

#include <filesystem>

namespace fe {
class AudioSource;
}

namespace frostova {

class AudioManager;

class AudioManagerPart {
public:
    struct Built {
        AudioManager* manager = nullptr;
        fe::AudioSource* music = nullptr;
        fe::AudioSource* ui = nullptr;
        fe::AudioSource* gameplay = nullptr;
    };

    static Built Build(fe::World& world, const std::filesystem::path& soundFolder);
};

} // namespace frostova
