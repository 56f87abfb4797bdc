/*
 * The sound methods differ only in what they hand to PlayAudio, which overwrites the source's
 * clip, volume and pitch before playing. Sounds on one source therefore share its settings, and
 * the latest call decides them. Music takes the same path, while the fades act on the music source
 * directly.
 */
#include "game/services/AudioManager.h"

#include "game/core/Singleton.h"
#include "game/shop/ShopManager.h"

#include "game/services/SettingsManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/AudioTweens.h"

namespace frostova {

namespace {
constexpr float kShopMusicVolume = 0.4f;
constexpr float kGameplayMusicVolume = 0.2f;
constexpr float kMusicFadeDuration = 1.0f;
} // namespace

fe::Ref<AudioManager> AudioManager::instance;

void AudioManager::Awake() {
    Singleton::Claim(instance, this, Singleton::Kind::FirstWinsCopyDestroyed);
}

// --- sound effects

void AudioManager::PlayPopSound() {
    PlayAudio(uiSource, popClip, 0.8f, PopPitch());
}

void AudioManager::PlayLikeSound() {
    // Same clip as the pop, but at 0.3 instead of 0.8 because it repeats during the count-up.
    PlayAudio(uiSource, popClip, 0.3f, PopPitch());
}

void AudioManager::PlayCameraShutterSound() {
    PlayAudio(uiSource, cameraShutterClip, 1.0f, 1.0f);
}

void AudioManager::PlayUpgradeSound() {
    PlayAudio(uiSource, upgradeClip, 1.0f, 1.0f);
}

void AudioManager::PlayNegativeSound() {
    PlayAudio(uiSource, negativeClip, 0.3f, 0.7f);
}

void AudioManager::PlayWingRevealSound() {
    PlayAudio(uiSource, wingRevealClip, 0.1f, 1.0f);
}

void AudioManager::PlayGlitterSound() {
    PlayAudio(gameplaySource, glitterClip, 0.2f, 0.7f);
}

void AudioManager::PlayStickerAttachSound() {
    PlayAudio(gameplaySource, stickerAttachClip, 1.0f, 1.0f);
}

void AudioManager::PlayCashSound() {
    PlayAudio(gameplaySource, cashRegisterClip, 0.3f, 1.0f);
}

// A little different every time, so repeated pops do not drone.
float AudioManager::PopPitch() {
    // Gives a pitch from 1 to 2, so a pop is never lower than the recording and at most an octave
    // higher.
    return 1.0f + gameObject()->OwnerWorld().Rng().Range(0.0f, 1.0f);
}

// --- music

void AudioManager::PlayMusic() {
    // Whether a ShopManager exists at this moment picks the track, so call this once the scene's
    // managers are in place.
    if (ShopManager::instance)
        PlayAudio(musicSource, shopClip, kShopMusicVolume, 1.0f);
    else
        PlayAudio(musicSource, gameplayClip, kGameplayMusicVolume, 1.0f);
}

// Switching on still passes the sound setting's gate; switching off stops the source whatever the
// setting is.
void AudioManager::ToggleMusic(bool state) {
    if (state)
        PlayMusic();
    else if (musicSource)
        musicSource->Stop();
}

void AudioManager::ReduceMusicVolue(float volume, float duration) {
    if (!musicSource) return;
    fe::AudioSource* source = musicSource;
    // Earlier fades must go first, or they would keep writing the same volume against the new
    // ones.
    fe::TweenManager::Current().KillTarget(source);
    float former = source->Volume();
    // Both start now: with a duration under a second the fade back overlaps the fade down.
    fe::TweenVolume(source, volume, kMusicFadeDuration);
    // From 0.4, a call with volume 0.1 and duration 3 reaches 0.1 after 1 s, holds it until 3 s
    // and is back at 0.4 at 4 s.
    fe::TweenVolume(source, former, kMusicFadeDuration).SetDelay(duration);
}

// --- the one gate for every sound

void AudioManager::PlayAudio(fe::AudioSource* source, const fe::AudioClipPtr& clip, float volume,
                             float pitch) {
    if (!SettingsManager::SFX() || !source) return;
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->Play();
}

} // namespace frostova
