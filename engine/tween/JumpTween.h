#pragma once
// A jump: moves a position to an end point while hopping `jumps` times along parabolic arcs of height
// `jumpPower` on the world's up axis. Lands exactly on the end point.

#include "engine/tween/TweenCore.h"

#include <glm/glm.hpp>

#include <functional>
#include <utility>

namespace fe {

// Arc height as a fraction of the jump power at linear progress u: 0 at every landing.
float JumpArc(float u, int jumps);

class JumpTween final : public TweenCore {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    JumpTween(Getter getter, Setter setter, const glm::vec3& end, float jumpPower, int jumps, float duration)
        : TweenCore(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end),
          jumpPower_(jumpPower), jumps_(jumps) {}

protected:
    void Startup() override { start_ = getter_(); }
    void Apply(float e) override;

private:
    Getter getter_;
    Setter setter_;
    glm::vec3 end_;
    float jumpPower_;
    int jumps_;
    glm::vec3 start_{0.0f};
};

} // namespace fe
