#pragma once
// The haptics layer the game calls: one pulse of a kind, stop everything, and the global on/off switch
// of the settings screen. Pulses go to the installed back end; headless worlds record them.

#include "engine/core/World.h"
#include "engine/platform/HapticBackend.h"

#include <memory>

namespace fe {

class Haptics : public WorldService {
public:
    explicit Haptics(World& world);

    // Plays nothing while switched off.
    void Play(HapticKind kind);
    void StopAll();

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }

    // Returns the back end for tests that installed a fake.
    template <class T>
    T& Install(std::unique_ptr<T> backend) {
        T& raw = *backend;
        backend_ = std::move(backend);
        return raw;
    }
    HapticBackend& Backend() { return *backend_; }

private:
    std::unique_ptr<HapticBackend> backend_;
    bool enabled_ = true;
};

} // namespace fe
