#pragma once
// Less motion for players who ask for it, from the settings (kept) or --reduce-motion (this run): the
// camera's big moves are short, endless pulses and bobs stay still, particle bursts are left out.
// Only how things move changes; every stage's logic, and the timings scoring reads, stay as they are.

#include "engine/core/World.h"

#include <algorithm>

namespace fe {
class ParticleSystem;
}

namespace frostova {

class ReducedMotion : public fe::WorldService {
public:
    static constexpr const char* key = "Frostova_REDUCE_MOTION"; // 1: reduced
    static constexpr float CameraMoveCap = 0.25f;                // seconds

    explicit ReducedMotion(fe::World& world);

    bool On() const;
    // The settings' switch: kept in the preferences, in force at once.
    void Store(bool reduced);
    // --reduce-motion: on for this run whatever is stored.
    void ForceForRun();

    float CameraMove(float seconds) const { return On() ? std::min(seconds, CameraMoveCap) : seconds; }
    // A burst built now emits nothing while motion is reduced.
    void Quiet(fe::ParticleSystem& burst) const;

private:
    void Apply();

    fe::World& world_;
    bool forced_ = false;
};

} // namespace frostova
