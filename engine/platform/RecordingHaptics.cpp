/*
 * Logs each pulse with the current world's clock time, or 0 without a world.
 */
#include "engine/platform/RecordingHaptics.h"

#include "engine/core/World.h"

namespace fe {

void RecordingHaptics::Play(HapticKind kind) {
    World* world = World::TryCurrent();
    pulses.push_back({kind, world ? world->FrameClock().time : 0.0});
}

} // namespace fe
