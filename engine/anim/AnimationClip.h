#pragma once
// What an animator state plays: channels that each drive one value over time. A channel moves one axis
// of a transform (the animator's own, or a child found by a "Body/ArmL" path) or calls a setter with a
// float (a deformable mesh's progress). Its value comes from keyframes or from a function of time, so
// the same clip type carries authored keys and procedural motion such as a walk cycle.

#include "engine/anim/AnimationCurve.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fe {

class GameObject;

// Rotations are local Euler angles in degrees.
enum class TransformProperty {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ
};

struct AnimationChannel {
    using Source = std::function<float(float time)>;
    using Setter = std::function<void(GameObject& owner, float value)>;

    std::string path; // empty: the animator's own object
    std::optional<TransformProperty> property;
    Setter setter; // used when no property is set
    Source source;
    // Added to the value the target had when the animator first touched it, instead of replacing it.
    bool additive = false;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name, bool loop = false) : name_(std::move(name)), loop_(loop) {}

    AnimationClip& Curve(std::string path, TransformProperty property, AnimationCurve curve,
                         bool additive = false);
    AnimationClip& Procedural(std::string path, TransformProperty property, AnimationChannel::Source source,
                              bool additive = true);
    AnimationClip& FloatCurve(AnimationChannel::Setter setter, AnimationCurve curve);
    AnimationClip& FloatProcedural(AnimationChannel::Setter setter, AnimationChannel::Source source);
    // Keyed clips are as long as their longest curve; procedural ones need a length (a loop's period).
    AnimationClip& SetLength(float seconds) {
        length_ = seconds;
        return *this;
    }
    AnimationClip& SetLoop(bool loop) {
        loop_ = loop;
        return *this;
    }

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loop() const { return loop_; }
    const std::vector<AnimationChannel>& Channels() const { return channels_; }

private:
    void Add(AnimationChannel channel, float duration);

    std::string name_;
    bool loop_;
    float length_ = 0.0f;
    std::vector<AnimationChannel> channels_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

} // namespace fe
