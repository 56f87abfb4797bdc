#pragma once
// A handle to one running tween: chain its options (BasicTween), control and query it (TweenHandle).
// Made by TweenManager::To, TweenValue and the transform shortcuts.

#include "engine/tween/BasicTween.h"

namespace fe {

class Tween final : public BasicTween<Tween> {
public:
    using BasicTween::BasicTween;
};

} // namespace fe
