#pragma once
// A tween of one value read and written through a getter/setter pair: floats, ints, vectors, colours
// (vec4) and rotations (quaternions, the shortest way). Relative, "from" and speed-based options are
// resolved when it starts, after its delay, from the value it finds then.

#include "engine/tween/TweenCore.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>
#include <utility>

namespace fe {

// How each value type blends, adds (relative end values) and measures distance (speed-based).
template <class T>
struct TweenValueTraits {
    static T Blend(const T& a, const T& b, float e) { return a + (b - a) * e; }
    static T Add(const T& a, const T& b) { return a + b; }
    static float Distance(const T& a, const T& b) { return glm::length(b - a); }
};
template <>
struct TweenValueTraits<float> {
    static float Blend(float a, float b, float e) { return a + (b - a) * e; }
    static float Add(float a, float b) { return a + b; }
    static float Distance(float a, float b) { return std::abs(b - a); }
};
template <>
struct TweenValueTraits<int> {
    static int Blend(int a, int b, float e) {
        return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * e));
    }
    static int Add(int a, int b) { return a + b; }
    static float Distance(int a, int b) { return static_cast<float>(std::abs(b - a)); }
};
template <>
struct TweenValueTraits<glm::quat> {
    static glm::quat Blend(const glm::quat& a, const glm::quat& b, float e) { return glm::slerp(a, b, e); }
    // A relative rotation turns further from where it starts.
    static glm::quat Add(const glm::quat& a, const glm::quat& by) { return a * by; }
    // In degrees, so a speed is degrees per second.
    static float Distance(const glm::quat& a, const glm::quat& b) {
        float d = std::abs(glm::dot(a, b));
        return glm::degrees(2.0f * std::acos(std::min(1.0f, d)));
    }
};

template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Traits = TweenValueTraits<T>;

    ValueTween(Getter getter, Setter setter, const T& end, float duration)
        : TweenCore(duration), getter_(std::move(getter)), setter_(std::move(setter)), endSetting_(end) {}

    void MakeFrom() override {
        T current = getter_();
        start_ = relative ? Traits::Add(current, endSetting_) : endSetting_;
        end_ = current;
        Resolved();
        setter_(start_);
    }
    bool SupportsSpeedBased() const override { return true; }

protected:
    void Startup() override {
        if (resolved_) return;
        start_ = getter_();
        end_ = relative ? Traits::Add(start_, endSetting_) : endSetting_;
        Resolved();
    }
    void Apply(float e) override {
        // The ends are set exactly, not blended, so a finished tween lands on its value.
        if (e == 1.0f)
            setter_(end_);
        else if (e == 0.0f)
            setter_(start_);
        else
            setter_(Traits::Blend(start_, end_, e));
    }

private:
    void Resolved() {
        resolved_ = true;
        if (speedBased) {
            double speed = duration;
            duration = speed > 0.0 ? Traits::Distance(start_, end_) / speed : 0.0;
            speedBased = false;
        }
    }

    Getter getter_;
    Setter setter_;
    T endSetting_;
    T start_{};
    T end_{};
    bool resolved_ = false;
};

} // namespace fe
