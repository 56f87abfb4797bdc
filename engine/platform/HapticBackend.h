#pragma once
// What plays haptic pulses on a device: controller rumble on desktop, a recorder in tests.

#include "engine/platform/HapticKind.h"

namespace fe {

class HapticBackend {
public:
    virtual ~HapticBackend() = default;
    virtual void Play(HapticKind kind) = 0;
    virtual void StopAll() = 0;
};

} // namespace fe
