#pragma once
// Plays animation clips on an object and its children as a small state machine: named states, each a
// clip, and transitions taken when a named trigger is set (from one state or from any). Play jumps to a
// state by name. A state whose clip ends can move on to a follow-up state (a greeting back to idle).
// Unknown trigger or state names are logged once per animator and otherwise ignored.

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fe {

class Transform;

struct AnimatorState {
    std::string name;
    AnimationClipPtr clip;
    float speed = 1.0f;
    std::string next; // entered when a non-looping clip has ended; empty: hold the last pose
    float nextFade = 0.15f;
};

struct AnimatorTransition {
    std::string trigger;
    std::string from; // empty: from any state
    std::string to;
    float fade = 0.15f; // seconds of blending from the current pose into the new state
};

class Animator : public Component {
public:
    // The first state added is the default state, entered when the animator starts.
    AnimatorState& AddState(std::string name, AnimationClipPtr clip);
    void AddTransition(std::string trigger, std::string to, std::string from = {}, float fade = 0.15f);
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

    // The trigger stays set until a transition from the current state takes it (or ResetTrigger).
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    // Enters the state from its start, without blending.
    void Play(std::string_view state);

    const std::string& CurrentState() const;
    float StateTime() const { return stateTime_; }
    bool HasState(std::string_view name) const { return FindState(name) != nullptr; }
    float speed = 1.0f;

    // Advances and applies the current state; the animator system calls this in the animation phase.
    void Step(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::vec3 euler{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };
    struct Target {
        Ref<Transform> transform;
        Pose rest;
    };
    // A value the previous state drove that the current one does not: eased back to rest.
    struct Released {
        std::string path;
        TransformProperty property;
    };

    const AnimatorState* FindState(std::string_view name) const;
    bool KnowsTrigger(std::string_view trigger) const;
    void Enter(const AnimatorState& state, float fade);
    void TakeTransition();
    void Apply();
    void Release(const AnimatorState* from, const AnimatorState& to);
    Target* TargetFor(const std::string& path);
    void ReportUnknown(const std::string& what, std::string_view name);

    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
    std::vector<std::string> pendingTriggers_;
    std::string pendingPlay_;
    bool hasPendingPlay_ = false;

    int current_ = -1;
    float stateTime_ = 0.0f;
    float fade_ = 0.0f;
    std::unordered_map<const Transform*, Pose> fadeFrom_;
    std::vector<Released> released_;
    std::unordered_map<std::string, Target> targets_;
    std::set<std::string> reported_;
};

} // namespace fe
