#pragma once
// A haptic back end that only remembers what it was asked to play: used headless, in tests, and by
// the desktop back end when no controller can rumble.

#include "engine/platform/HapticBackend.h"

#include <vector>

namespace fe {

class RecordingHaptics : public HapticBackend {
public:
    struct Pulse {
        HapticKind kind;
        double time; // world clock time of the call
    };

    void Play(HapticKind kind) override;
    void StopAll() override { ++stops; }

    std::vector<Pulse> pulses;
    int stops = 0;
};

} // namespace fe
