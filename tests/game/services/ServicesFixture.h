#pragma once
// Small rigs for the services tests: the audio manager with its three sources on an OpenAL loopback
// device (the test decides when samples are mixed) and the clips from assets/audio, and the settings
// drop-down with its panel, options and the two toggle icons.

#include "game/content/services/AudioManagerPart.h"
#include "game/services/AudioClipFiles.h"
#include "game/services/AudioManager.h"
#include "game/services/SettingsManager.h"
#include "game/shop/ShopManager.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace frostova::testing {

inline const std::filesystem::path kAudioFolder = std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) / "audio";
constexpr int kMixRate = 22050;
constexpr float kFrame = 0.02f;

struct AudioRig {
    AudioManager* manager = nullptr;
    fe::AudioSource* music = nullptr;
    fe::AudioSource* ui = nullptr;
    fe::AudioSource* gameplay = nullptr;
};

// The common scene's audio object, built by its part: the music loops, the others do not.
inline AudioRig BuildAudio(fe::World& world, const std::filesystem::path& clips = kAudioFolder) {
    AudioManagerPart::Built built = AudioManagerPart::Build(world, clips);
    return {built.manager, built.music, built.ui, built.gameplay};
}

// Routes the world's audio to a loopback device; the mixer is owned by the world's audio device.
inline fe::OpenAlBackend* UseLoopback(fe::World& world) {
    std::string failure;
    auto backend = fe::OpenAlBackend::OpenLoopback(kMixRate, failure);
    EXPECT_TRUE(backend) << failure;
    fe::OpenAlBackend* mixer = backend.get();
    world.Service<fe::AudioDevice>().UseBackend(std::move(backend));
    return mixer;
}

struct SettingsRig {
    SettingsManager* manager = nullptr;
    fe::RectTransform* panel = nullptr;
    fe::CanvasGroup* group = nullptr;
    std::vector<fe::Transform*> options;
    fe::Image* sfxIcon = nullptr;
    fe::Image* hapticIcon = nullptr;
};

inline constexpr glm::vec4 kIconColor{0.95f, 0.45f, 0.6f, 1.0f};

inline SettingsRig BuildSettings(fe::World& world, int optionCount = 2) {
    fe::World::BuildBatch batch(world);
    SettingsRig rig;
    fe::GameObject* panel = world.CreateObject<fe::RectTransform>("Options");
    rig.panel = static_cast<fe::RectTransform*>(panel->transform());
    rig.group = panel->AddComponent<fe::CanvasGroup>();
    for (int i = 0; i < optionCount; ++i)
        rig.options.push_back(
            world.CreateObject<fe::RectTransform>("Option" + std::to_string(i), rig.panel)->transform());
    auto icon = [&](const char* name) {
        auto* image = world.CreateObject<fe::RectTransform>(name, rig.panel)->AddComponent<fe::Image>();
        image->SetColor(kIconColor);
        return image;
    };
    rig.sfxIcon = icon("SfxIcon");
    rig.hapticIcon = icon("HapticIcon");
    rig.manager = world.CreateObject("SettingsManager")->AddComponent<SettingsManager>();
    rig.manager->optionsRect = rig.panel;
    rig.manager->optionsCanvasGroup = rig.group;
    for (fe::Transform* option : rig.options)
        rig.manager->optionTransforms.push_back(option);
    rig.manager->sfxImg = rig.sfxIcon;
    rig.manager->hapticImg = rig.hapticIcon;
    return rig;
}

// Music follows the scene: a registered shop manager means the shop.
inline void InShop(fe::World& world, bool inShop) {
    if (!inShop)
        ShopManager::instance = nullptr;
    else if (!ShopManager::instance)
        world.CreateObject("Shop")->AddComponent<ShopManager>();
}

inline void StepFor(fe::World& world, float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i)
        world.Step(kFrame);
}

} // namespace frostova::testing
