#include "game/core/Utility.h"

#include "game/core/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/NumberFormat.h"

#include <locale>

namespace frostova {

fe::Ref<Utility> Utility::instance;

void Utility::Awake() {
    Singleton::Claim(instance, this, Singleton::Kind::FirstWinsCopyDestroyed);
}

// --- tweens

void Utility::KillTween(fe::Tween tween, bool complete) {
    KillHandle(tween, complete);
}

void Utility::KillTween(fe::Sequence sequence, bool complete) {
    KillHandle(sequence, complete);
}

void Utility::KillHandle(fe::TweenHandle& handle, bool complete) {
    if (handle.IsActive()) handle.Kill(complete);
}

// --- haptic bursts

void Utility::HapticMultiple(float vibCount, float duration, fe::HapticKind hapticType) {
    // Without this stop two routines would pulse together, and the overwritten handle could no
    // longer end the older one.
    StopMultipleHaptic();
    multipleHapticRoutine = StartRoutine(_HapticMultiple(vibCount, duration, hapticType));
}

void Utility::StopMultipleHaptic() {
    StopRoutine(multipleHapticRoutine);
    gameObject()->OwnerWorld().Service<fe::Haptics>().StopAll();
}

fe::Routine Utility::_HapticMultiple(float vibCount, float duration, fe::HapticKind hapticType) {
    fe::Haptics& haptics = gameObject()->OwnerWorld().Service<fe::Haptics>();
    // For 15 pulses over 5 seconds this is about 0.33 seconds, waited after each pulse, the last
    // included.
    float interval = duration / vibCount;
    // Compared as floats: a fractional count plays one more pulse.
    for (float i = 0.0f; i < vibCount; i += 1.0f) {
        haptics.Play(hapticType);
        co_await fe::Wait(interval);
    }
}

// --- number text

std::string Utility::FormatN0(std::int64_t value) {
    // The invariant form: "," between groups of three, whatever the user's locale.
    return fe::NumberFormat::N0(value, std::locale::classic());
}

fe::Routine Utility::CountRoutine(std::function<void(std::int64_t)> show, int _startCount, int _endCount,
                                  float _duration, int direction, std::function<void()> OnStart,
                                  std::function<void()> OnComplete, std::function<void()> OnUpdate,
                                  float _delay) {
    double t = 0.0;
    std::int64_t count = _startCount;
    show(count);
    std::int64_t step = direction > 0 ? CountStep(_startCount, _endCount, _duration)
                                      : CountStep(_endCount, _startCount, _duration);
    co_await fe::Wait(_delay);
    if (OnStart) OnStart();
    while (!fe::TimeReached(t, _duration) && direction * count < direction * std::int64_t{_endCount}) {
        t += fe::Time::DeltaTime();
        count += direction * step;
        show(count);
        if (OnUpdate) OnUpdate();
        co_await fe::NextFrame();
    }
    show(_endCount);
    if (OnComplete) OnComplete();
}

} // namespace frostova
