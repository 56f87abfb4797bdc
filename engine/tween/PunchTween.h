#pragma once
// A punch: the value swings away from where it starts by `strength`, oscillates `vibrato` times with
// an amplitude dying out to zero, and ends exactly where it started. `elasticity` scales the swings to
// the other side of the start (0 never crosses it, 1 swings as far as towards the strength).

#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <type_traits>
#include <utility>

namespace fe {

// Punch offset as a fraction of the strength at linear progress u, in [-1, 1]; 0 at both ends.
float PunchCurve(float u, int vibrato, float elasticity);

template <class T>
class PunchTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PunchTween(Getter getter, Setter setter, const glm::vec3& strength, float duration, int vibrato,
               float elasticity)
        : TweenCore(duration), getter_(std::move(getter)), setter_(std::move(setter)), strength_(strength),
          vibrato_(vibrato), elasticity_(elasticity) {}

protected:
    void Startup() override { start_ = getter_(); }
    void Apply(float e) override { setter_(Offset(strength_ * PunchCurve(e, vibrato_, elasticity_))); }

private:
    T Offset(const glm::vec3& offset) const {
        if constexpr (std::is_same_v<T, glm::quat>)
            return start_ * Transform::FromEuler(offset); // rotation punches are in degrees
        else
            return start_ + offset;
    }

    Getter getter_;
    Setter setter_;
    glm::vec3 strength_;
    int vibrato_;
    float elasticity_;
    T start_{};
};

} // namespace fe
