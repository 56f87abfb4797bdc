#pragma once
// Desktop haptics: rumbles the first attached game controller that supports it, and records the pulse
// when no controller can rumble (so the game's haptic calls stay observable on a plain desktop).

#include "engine/platform/HapticBackend.h"
#include "engine/platform/RecordingHaptics.h"

#include <cstdint>

struct _SDL_GameController;

namespace fe {

class SdlRumble : public HapticBackend {
public:
    SdlRumble();
    ~SdlRumble() override;
    SdlRumble(const SdlRumble&) = delete;
    SdlRumble& operator=(const SdlRumble&) = delete;

    void Play(HapticKind kind) override;
    void StopAll() override;

    // Pulses that found no controller to rumble.
    const RecordingHaptics& Unplayed() const { return unplayed_; }

private:
    bool FindController();
    void CloseController();

    bool subsystem_ = false;
    _SDL_GameController* controller_ = nullptr;
    RecordingHaptics unplayed_;
};

} // namespace fe
