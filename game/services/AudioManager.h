#pragma once
// Music and every sound effect of the game, through three sources: music, interface and gameplay.
// Each sound is one operation with its own clip, source, volume and pitch, and all of them (the music
// too) stay silent while the sound setting is off. One per run: a later copy destroys its own object.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace fe {
class AudioSource;
}

namespace frostova {

class AudioManager : public fe::Component {
public:
    static fe::Ref<AudioManager> instance;

    fe::Ref<fe::AudioSource> musicSource;
    fe::AudioClipPtr shopClip;
    fe::AudioClipPtr gameplayClip;
    fe::Ref<fe::AudioSource> uiSource;
    fe::AudioClipPtr popClip;
    fe::AudioClipPtr cameraShutterClip;
    fe::AudioClipPtr upgradeClip;
    fe::AudioClipPtr negativeClip;
    fe::Ref<fe::AudioSource> gameplaySource;
    fe::AudioClipPtr glitterClip;
    fe::AudioClipPtr stickerAttachClip;
    fe::AudioClipPtr wingRevealClip;
    fe::AudioClipPtr cashRegisterClip;

    void PlayPopSound();
    void PlayLikeSound();
    void PlayCameraShutterSound();
    void PlayUpgradeSound();
    void PlayNegativeSound();
    void PlayWingRevealSound();
    void PlayGlitterSound();
    void PlayStickerAttachSound();
    void PlayCashSound();

    void PlayMusic();
    void ToggleMusic(bool state);
    // Fades the music to `volume` over 1 s and back to where it was over 1 s, `duration` s later.
    void ReduceMusicVolue(float volume, float duration);

protected:
    void Awake() override;

private:
    void PlayAudio(fe::AudioSource* source, const fe::AudioClipPtr& clip, float volume, float pitch);
    float PopPitch();
};

} // namespace frostova
