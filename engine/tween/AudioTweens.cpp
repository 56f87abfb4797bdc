/*
 * Fades the volume through a getter and setter that both hold the raw source pointer.
 */
#include "engine/tween/AudioTweens.h"

namespace fe {

Tween TweenVolume(AudioSource* source, float volume, float duration) {
    return TweenValue<float>(
        source, [source] { return source->Volume(); }, [source](float v) { source->SetVolume(v); }, volume,
        duration);
}

} // namespace fe
