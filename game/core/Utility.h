#pragma once
// Shared routines of the common scene that outlive the scene that asked for them: bursts of haptic
// pulses (one at a time), a number counted up (or down) in a text label frame by frame, and safe tween
// kills.
// The counting label may be any component with SetText(std::string); one destroyed mid-count is
// simply no longer written.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/platform/HapticKind.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

namespace frostova {

class Utility : public fe::Component {
public:
    static fe::Ref<Utility> instance;

    fe::RoutineHandle multipleHapticRoutine;

    // Stops the tween if it is still running; with `complete` it first jumps to its end state.
    static void KillTween(fe::Tween tween, bool complete);
    static void KillTween(fe::Sequence sequence, bool complete);

    // `vibCount` pulses spread over `duration` seconds, the first at once; replaces a running burst.
    void HapticMultiple(float vibCount, float duration, fe::HapticKind hapticType);
    void StopMultipleHaptic();

    // "N0": thousands grouped, no decimals (1234567 -> "1,234,567").
    static std::string FormatN0(std::int64_t value);

    template <class Label>
    void UpdateText(fe::Ref<Label> _text, int _startCount, int _endCount, float _duration,
                    std::function<void()> OnStart = {}, std::function<void()> OnComplete = {},
                    std::function<void()> OnUpdate = {}, float _delay = 0.0f) {
        StartRoutine(_UpdateText(_text, _startCount, _endCount, _duration, std::move(OnStart),
                                 std::move(OnComplete), std::move(OnUpdate), _delay));
    }

    template <class Label>
    static fe::Routine _UpdateText(fe::Ref<Label> _text, int _startCount, int _endCount, float _duration,
                                   std::function<void()> OnStart, std::function<void()> OnComplete,
                                   std::function<void()> OnUpdate, float _delay) {
        return _CountText(_text, _startCount, _endCount, _duration, +1, std::move(OnStart),
                          std::move(OnComplete), std::move(OnUpdate), _delay);
    }

    // UpdateText mirrored: counts down from `_startCount` to a lower `_endCount` (UpdateText jumps to
    // the end at once when counting down). Same step rule, same callbacks.
    template <class Label>
    void CountDownText(fe::Ref<Label> _text, int _startCount, int _endCount, float _duration,
                       std::function<void()> OnStart = {}, std::function<void()> OnComplete = {},
                       std::function<void()> OnUpdate = {}, float _delay = 0.0f) {
        StartRoutine(_CountDownText(_text, _startCount, _endCount, _duration, std::move(OnStart),
                                    std::move(OnComplete), std::move(OnUpdate), _delay));
    }

    template <class Label>
    static fe::Routine _CountDownText(fe::Ref<Label> _text, int _startCount, int _endCount, float _duration,
                                      std::function<void()> OnStart, std::function<void()> OnComplete,
                                      std::function<void()> OnUpdate, float _delay) {
        return _CountText(_text, _startCount, _endCount, _duration, -1, std::move(OnStart),
                          std::move(OnComplete), std::move(OnUpdate), _delay);
    }

    // The count both directions share: `direction` +1 counts up (a count down ends at once), -1 down.
    template <class Label>
    static fe::Routine _CountText(fe::Ref<Label> _text, int _startCount, int _endCount, float _duration,
                                  int direction, std::function<void()> OnStart,
                                  std::function<void()> OnComplete, std::function<void()> OnUpdate,
                                  float _delay) {
        auto show = [_text](std::int64_t count) {
            if (_text) _text->SetText(FormatN0(count));
        };
        return CountRoutine(show, _startCount, _endCount, _duration, direction, std::move(OnStart),
                            std::move(OnComplete), std::move(OnUpdate), _delay);
    }

    // The counting coroutine itself, out of line: clang 14's function sanitizer cannot assemble the
    // parts of a coroutine that is a template or inline.
    static fe::Routine CountRoutine(std::function<void(std::int64_t)> show, int _startCount, int _endCount,
                                    float _duration, int direction, std::function<void()> OnStart,
                                    std::function<void()> OnComplete, std::function<void()> OnUpdate,
                                    float _delay);

    // Sized for 60 frames a second: (end - start) / (whole seconds x 60), kept within [1, 10].
    static std::int64_t CountStep(int startCount, int endCount, float duration) {
        std::int64_t frames = static_cast<std::int64_t>(duration) * 60;
        std::int64_t step = frames == 0 ? 0 : (std::int64_t{endCount} - startCount) / frames;
        return std::clamp<std::int64_t>(step, 1, 10);
    }

protected:
    void Awake() override;

private:
    fe::Routine _HapticMultiple(float vibCount, float duration, fe::HapticKind hapticType);
    static void KillHandle(fe::TweenHandle& handle, bool complete);
};

} // namespace frostova
