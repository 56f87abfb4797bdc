#include "game/content/services/AudioManagerPart.h"

#include "game/services/AudioClipFiles.h"
#include "game/services/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace frostova {

AudioManagerPart::Built AudioManagerPart::Build(fe::World& world, const std::filesystem::path& soundFolder) {
    fe::World::BuildBatch batch(world); // fields are set before the manager's Awake
    Built built;
    fe::GameObject* root = world.CreateObject("AudioManager");
    auto source = [&](const char* name) {
        return world.CreateObject(name, root->transform())->AddComponent<fe::AudioSource>();
    };
    built.music = source("MusicSource");
    built.music->SetLoop(true);
    built.ui = source("UISource");
    built.gameplay = source("GameplaySource");
    built.manager = root->AddComponent<AudioManager>();

    // links
    built.manager->musicSource = built.music;
    built.manager->uiSource = built.ui;
    built.manager->gameplaySource = built.gameplay;
    // Runs while the batch is still open, so the clips, like the source pointers, are in place
    // before Awake.
    AudioClipFiles::LoadInto(*built.manager, soundFolder);
    return built;
}

} // namespace frostova
