/*
 * Static shortcuts that read and write the clock of the current world, so a World must exist
 * before any of them is called.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace fe {

namespace {
Clock& CurrentClock() {
    return World::Current().FrameClock();
}
} // namespace

float Time::DeltaTime() {
    const Clock& c = CurrentClock();
    // With the default step, game code sees 0.02 in FixedUpdate and the capped frame time in
    // Update.
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::FixedDeltaTime() {
    return CurrentClock().fixedDeltaTime;
}
double Time::Elapsed() {
    return CurrentClock().time;
}
long Time::FrameCount() {
    return CurrentClock().frameCount;
}
float Time::MaximumDeltaTime() {
    return CurrentClock().maximumDeltaTime;
}
int Time::TargetFrameRate() {
    return CurrentClock().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    CurrentClock().targetFrameRate = framesPerSecond;
}

} // namespace fe
