/*
 * Builds looping, greeting and reaction clips by chaining channels onto a new clip, each channel
 * pairing a rig part and a transform property with a value over time. Values come from functions
 * of the clip time or from keyframes, and 0 means the rest pose. With the default rig paths the
 * head and arms sit under the body and inherit its motion, while the legs do not. Vertical travel
 * is multiplied by the rig's height.
 */
#include "engine/anim/CharacterClips.h"

#include <cmath>

namespace fe {

namespace {

constexpr float kTau = 6.2831853f;
using P = TransformProperty;

// The phase counts in cycles, not radians: 0.25 starts the wave at its peak. A negative amplitude
// mirrors the motion. The lambda captures by value because it runs after this function has
// returned.
AnimationChannel::Source Sine(float amplitude, float hertz, float phase = 0.0f) {
    return [=](float t) { return amplitude * std::sin(kTau * (hertz * t + phase)); };
}

AnimationCurve Keys(std::vector<Keyframe> keys) {
    return AnimationCurve(std::move(keys), Interpolation::Smooth);
}

std::shared_ptr<AnimationClip> MakeClip(const char* name, bool loop) {
    return std::make_shared<AnimationClip>(name, loop);
}

} // namespace

// --- loops

AnimationClipPtr CharacterClips::Idle(const CharacterRig& rig) {
    // A slow, breathing sway; periods divide the clip length so the loop has no seam.
    auto clip = MakeClip("Idle", true);
    // In 3 seconds the 1/3 Hz waves complete one cycle and the 2/3 Hz waves two. The head runs a
    // quarter cycle ahead of the body, so it starts the loop at 4 while the body starts at 0.
    clip->Procedural(rig.body, P::RotationZ, Sine(2.5f, 1.0f / 3.0f))
        .Procedural(rig.body, P::ScaleY, Sine(0.015f, 2.0f / 3.0f))
        .Procedural(rig.head, P::RotationZ, Sine(4.0f, 1.0f / 3.0f, 0.25f))
        .Procedural(rig.armLeft, P::RotationZ, Sine(3.0f, 2.0f / 3.0f))
        .Procedural(rig.armRight, P::RotationZ, Sine(-3.0f, 2.0f / 3.0f))
        .SetLength(3.0f);
    return clip;
}

AnimationClipPtr CharacterClips::Walk(const CharacterRig& rig, float stepsPerSecond) {
    // At the default 2.4 steps per second the stride is 1.2 cycles per second and the clip lasts 1
    // / 1.2 = 0.83 s. The rate must be above zero because the length divides by it.
    float stride = stepsPerSecond / 2.0f; // one full leg cycle is two steps
    auto clip = MakeClip("Walk", true);
    float h = rig.height;
    // Each arm swings against the leg on its own side. The absolute sine lifts the body twice per
    // cycle, and the head also nods twice, so both still meet at the loop's end.
    clip->Procedural(rig.legLeft, P::RotationX, Sine(25.0f, stride))
        .Procedural(rig.legRight, P::RotationX, Sine(-25.0f, stride))
        .Procedural(rig.armLeft, P::RotationX, Sine(-20.0f, stride))
        .Procedural(rig.armRight, P::RotationX, Sine(20.0f, stride))
        // The body rises on every step and rocks from foot to foot.
        .Procedural(rig.body, P::PositionY,
                    [=](float t) { return 0.04f * h * std::fabs(std::sin(kTau * stride * t)); })
        .Procedural(rig.body, P::RotationZ, Sine(3.0f, stride))
        .Procedural(rig.head, P::RotationX, Sine(2.0f, stepsPerSecond))
        .SetLength(1.0f / stride);
    return clip;
}

// --- greetings

AnimationClipPtr CharacterClips::Wave(const CharacterRig& rig) {
    auto clip = MakeClip("Wave", false);
    // The arm is up by 0.25 s, swings between 125 and 155, then drops from 140 to 0 between 1.3 s
    // and 1.6 s, while the head and body straighten.
    clip->Curve(rig.armRight, P::RotationZ,
                Keys({{0.0f, 0.0f},
                      {0.25f, 150.0f},
                      {0.45f, 125.0f},
                      {0.65f, 155.0f},
                      {0.85f, 125.0f},
                      {1.05f, 155.0f},
                      {1.3f, 140.0f},
                      {1.6f, 0.0f}}),
                true)
        .Curve(rig.head, P::RotationZ, Keys({{0.0f, 0.0f}, {0.3f, -8.0f}, {1.3f, -8.0f}, {1.6f, 0.0f}}), true)
        .Curve(rig.body, P::RotationZ, Keys({{0.0f, 0.0f}, {0.3f, -3.0f}, {1.3f, -3.0f}, {1.6f, 0.0f}}),
               true);
    return clip;
}

AnimationClipPtr CharacterClips::Cheer(const CharacterRig& rig) {
    auto clip = MakeClip("Cheer", false);
    // The arms are up from 0.2 s to 0.9 s; the body's hop, from 0.15 s to 0.55 s, falls within the
    // raise and hold.
    auto arms = Keys({{0.0f, 0.0f}, {0.2f, 160.0f}, {0.9f, 160.0f}, {1.2f, 0.0f}});
    auto armsLeft = Keys({{0.0f, 0.0f}, {0.2f, -160.0f}, {0.9f, -160.0f}, {1.2f, 0.0f}});
    clip->Curve(rig.armRight, P::RotationZ, arms, true)
        .Curve(rig.armLeft, P::RotationZ, armsLeft, true)
        .Curve(rig.body, P::PositionY,
               Keys({{0.0f, 0.0f}, {0.15f, 0.0f}, {0.35f, 0.15f * rig.height}, {0.55f, 0.0f}, {1.2f, 0.0f}}),
               true)
        .Curve(rig.head, P::RotationX, Keys({{0.0f, 0.0f}, {0.3f, -12.0f}, {0.9f, -12.0f}, {1.2f, 0.0f}}),
               true);
    return clip;
}

AnimationClipPtr CharacterClips::Bow(const CharacterRig& rig) {
    auto clip = MakeClip("Bow", false);
    // The arms turn back by 20 while the body pitches 28, so under the default rig they lean only
    // about 8 overall. The head's 12 adds to the body's pitch instead.
    clip->Curve(rig.body, P::RotationX, Keys({{0.0f, 0.0f}, {0.4f, 28.0f}, {0.9f, 28.0f}, {1.4f, 0.0f}}),
                true)
        .Curve(rig.head, P::RotationX, Keys({{0.0f, 0.0f}, {0.45f, 12.0f}, {0.9f, 12.0f}, {1.4f, 0.0f}}),
               true)
        .Curve(rig.armLeft, P::RotationX, Keys({{0.0f, 0.0f}, {0.4f, -20.0f}, {0.9f, -20.0f}, {1.4f, 0.0f}}),
               true)
        .Curve(rig.armRight, P::RotationX, Keys({{0.0f, 0.0f}, {0.4f, -20.0f}, {0.9f, -20.0f}, {1.4f, 0.0f}}),
               true);
    return clip;
}

// --- reactions

AnimationClipPtr CharacterClips::HappyJump(const CharacterRig& rig) {
    auto clip = MakeClip("HappyJump", false);
    // Height and squash share key times: the hops peak at 0.3 s and 0.85 s with a stretch of 0.05
    // and land at 0.5 s and 1.05 s with a squash of -0.08. Retiming a hop means moving both
    // curves. The arms come down only after the second landing.
    float h = rig.height;
    // Two hops, squashing on each landing.
    clip->Curve(rig.body, P::PositionY,
                Keys({{0.0f, 0.0f},
                      {0.1f, 0.0f},
                      {0.3f, 0.25f * h},
                      {0.5f, 0.0f},
                      {0.65f, 0.0f},
                      {0.85f, 0.25f * h},
                      {1.05f, 0.0f},
                      {1.5f, 0.0f}}),
                true)
        .Curve(rig.body, P::ScaleY,
               Keys({{0.0f, 0.0f},
                     {0.1f, -0.08f},
                     {0.3f, 0.05f},
                     {0.5f, -0.08f},
                     {0.65f, -0.04f},
                     {0.85f, 0.05f},
                     {1.05f, -0.08f},
                     {1.3f, 0.0f},
                     {1.5f, 0.0f}}),
               true)
        .Curve(rig.armRight, P::RotationZ,
               Keys({{0.0f, 0.0f}, {0.25f, 150.0f}, {1.1f, 150.0f}, {1.5f, 0.0f}}), true)
        .Curve(rig.armLeft, P::RotationZ,
               Keys({{0.0f, 0.0f}, {0.25f, -150.0f}, {1.1f, -150.0f}, {1.5f, 0.0f}}), true)
        .Curve(rig.head, P::RotationX, Keys({{0.0f, 0.0f}, {0.3f, -10.0f}, {1.1f, -10.0f}, {1.5f, 0.0f}}),
               true);
    return clip;
}

AnimationClipPtr CharacterClips::HappyDance(const CharacterRig& rig) {
    auto clip = MakeClip("HappyDance", false);
    // Sways fade in and out with a window, so the dance starts and ends at rest.
    auto windowed = [](float amplitude, float hertz, float phase) {
        return [=](float t) {
            // The window is 0 at t = 0, 1 at t = 1 and back to about 0 at t = 2. Its divisor has
            // to match the clip length set below, and the three channels that repeat the formula
            // inline have to change with it.
            float window = std::sin(3.1415926f * std::clamp(t / 2.0f, 0.0f, 1.0f));
            return window * amplitude * std::sin(kTau * (hertz * t + phase));
        };
    };
    float h = rig.height;
    clip->Procedural(rig.body, P::RotationZ, windowed(10.0f, 2.0f, 0.0f))
        .Procedural(rig.body, P::RotationY, windowed(15.0f, 1.0f, 0.0f))
        .Procedural(rig.body, P::PositionY,
                    [=](float t) {
                        float window = std::sin(3.1415926f * std::clamp(t / 2.0f, 0.0f, 1.0f));
                        return window * 0.05f * h * std::fabs(std::sin(kTau * 2.0f * t));
                    })
        .Procedural(rig.armRight, P::RotationZ,
                    [=](float t) {
                        float window = std::sin(3.1415926f * std::clamp(t / 2.0f, 0.0f, 1.0f));
                        // At full window this arm ranges from 40 to 140 and the left one from -140
                        // to -40. When the sine is 1 they stand at 140 and -40, so one arm is high
                        // while the other is low.
                        return window * (90.0f + 50.0f * std::sin(kTau * 2.0f * t));
                    })
        .Procedural(rig.armLeft, P::RotationZ,
                    [=](float t) {
                        float window = std::sin(3.1415926f * std::clamp(t / 2.0f, 0.0f, 1.0f));
                        return -window * (90.0f - 50.0f * std::sin(kTau * 2.0f * t));
                    })
        .Procedural(rig.head, P::RotationZ, windowed(-8.0f, 2.0f, 0.0f))
        .SetLength(2.0f);
    return clip;
}

AnimationClipPtr CharacterClips::SadSlump(const CharacterRig& rig) {
    auto clip = MakeClip("SadSlump", false);
    // The last keys are not 0, so a state without a follow-up stays drooped. The head dips to 25
    // and eases back to 22.
    clip->Curve(rig.head, P::RotationX, Keys({{0.0f, 0.0f}, {0.8f, 25.0f}, {1.6f, 22.0f}}), true)
        .Curve(rig.body, P::RotationX, Keys({{0.0f, 0.0f}, {0.8f, 10.0f}, {1.6f, 9.0f}}), true)
        .Curve(rig.body, P::ScaleY, Keys({{0.0f, 0.0f}, {0.8f, -0.05f}, {1.6f, -0.05f}}), true)
        .Curve(rig.armLeft, P::RotationZ, Keys({{0.0f, 0.0f}, {0.8f, 6.0f}}), true)
        .Curve(rig.armRight, P::RotationZ, Keys({{0.0f, 0.0f}, {0.8f, -6.0f}}), true);
    return clip;
}

// The head turns through three cycles in the first second. The factor 1 - t reaches 0 just as the
// branch switches to 0, so there is no jump, and without the branch the shake would grow again
// after 1 s. The head and body begin to bend forward at that same moment.
AnimationClipPtr CharacterClips::SadShake(const CharacterRig& rig) {
    auto clip = MakeClip("SadShake", false);
    // Shakes the head "no", dying out, then hangs it.
    clip->Procedural(rig.head, P::RotationY,
                     [](float t) { return t < 1.0f ? 20.0f * std::sin(kTau * 3.0f * t) * (1.0f - t) : 0.0f; })
        .Curve(rig.head, P::RotationX, Keys({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.6f, 20.0f}}), true)
        .Curve(rig.body, P::RotationX, Keys({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.6f, 8.0f}}), true)
        .Curve(rig.armLeft, P::RotationZ, Keys({{0.0f, 0.0f}, {1.6f, 5.0f}}), true)
        .Curve(rig.armRight, P::RotationZ, Keys({{0.0f, 0.0f}, {1.6f, -5.0f}}), true);
    return clip;
}

} // namespace fe
