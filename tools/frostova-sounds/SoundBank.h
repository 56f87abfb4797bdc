/*
 * Renders every sound in full while building the list, music included, so one call costs the whole
 * synthesis, even when the caller just prints names and levels.
 */
#pragma once
// Every sound the game ships, with the file name it is written under in assets/audio.

#include "tools/frostova-sounds/Effects.h"
#include "tools/frostova-sounds/Music.h"

#include <string>
#include <vector>

namespace frostova::sounds {

struct Sound {
    std::string file;
    Signal samples;
    bool loop = false;
};

inline std::vector<Sound> AllSounds() {
    std::vector<Sound> sounds = {
        {"pop.wav", Pop()},
        {"like_tick.wav", LikeTick()},
        {"camera_shutter.wav", CameraShutter()},
        {"upgrade.wav", Upgrade()},
        {"negative.wav", Negative()},
        {"glitter.wav", Glitter()},
        {"sticker_attach.wav", StickerAttach()},
        {"wing_reveal.wav", WingReveal()},
        {"cash_register.wav", CashRegister()},
    };
    auto voices = VoiceLines();
    // File numbers start at 1: voices[0] becomes voice_greet_1.wav. The buffers are moved, as
    // `voices` is not read again.
    for (std::size_t i = 0; i < voices.size(); ++i)
        sounds.push_back({"voice_greet_" + std::to_string(i + 1) + ".wav", std::move(voices[i])});
    sounds.push_back({"music_shop.wav", ShopMusic(), true});
    sounds.push_back({"music_gameplay.wav", GameplayMusic(), true});
    return sounds;
}

} // namespace frostova::sounds
