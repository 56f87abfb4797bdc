#pragma once
// Tween shortcut for an audio source's volume (music fades). It targets the source, so the fade ends
// silently when the source dies and TweenManager::KillTarget(source) finds it.

#include "engine/audio/AudioSource.h"
#include "engine/tween/TransformTweens.h"

namespace fe {

Tween TweenVolume(AudioSource* source, float volume, float duration);

} // namespace fe
