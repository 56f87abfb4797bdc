#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace fe {

namespace {

float& Axis(glm::vec3& v, int axis) {
    return v[axis];
}

} // namespace

// --- set-up

AnimatorState& Animator::AddState(std::string name, AnimationClipPtr clip) {
    if (defaultState_.empty()) defaultState_ = name;
    AnimatorState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    states_.push_back(std::move(state));
    return states_.back();
}

void Animator::AddTransition(std::string trigger, std::string to, std::string from, float fade) {
    transitions_.push_back({std::move(trigger), std::move(from), std::move(to), fade});
}

const AnimatorState* Animator::FindState(std::string_view name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animator::KnowsTrigger(std::string_view trigger) const {
    return std::any_of(transitions_.begin(), transitions_.end(),
                       [&](const AnimatorTransition& t) { return t.trigger == trigger; });
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : none;
}

void Animator::ReportUnknown(const std::string& what, std::string_view name) {
    std::string key = what + ":" + std::string(name);
    if (!reported_.insert(key).second) return;
    Log::Error("Animator on '{}': no {} named '{}'", gameObject()->Name(), what, name);
}

// --- parameters

void Animator::SetTrigger(std::string_view trigger) {
    if (!KnowsTrigger(trigger)) {
        ReportUnknown("trigger", trigger);
        return;
    }
    if (std::find(pendingTriggers_.begin(), pendingTriggers_.end(), trigger) == pendingTriggers_.end())
        pendingTriggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(pendingTriggers_, std::string(trigger));
}

void Animator::Play(std::string_view state) {
    if (!FindState(state)) {
        ReportUnknown("state", state);
        return;
    }
    pendingPlay_ = std::string(state);
    hasPendingPlay_ = true;
}

// --- stepping

void Animator::OnEnable() {
    gameObject()->OwnerWorld().Service<AnimatorSystem>().Register(this);
}

void Animator::OnDisable() {
    if (auto* system = gameObject()->OwnerWorld().FindService<AnimatorSystem>()) system->Unregister(this);
}

void Animator::Enter(const AnimatorState& state, float fade) {
    current_ = static_cast<int>(&state - states_.data());
    stateTime_ = 0.0f;
    fade_ = fade;
    fadeFrom_.clear();
    if (fade <= 0.0f || !state.clip) return;
    // Blend from wherever the targets are now, so a cut mid-gesture does not snap.
    for (auto& channel : state.clip->Channels()) {
        if (!channel.property) continue;
        if (Target* target = TargetFor(channel.path); target && target->transform) {
            Transform* t = target->transform.Get();
            fadeFrom_[t] = {t->LocalPosition(), {}, t->LocalRotation(), t->LocalScale()};
        }
    }
}

void Animator::TakeTransition() {
    if (hasPendingPlay_) {
        hasPendingPlay_ = false;
        Enter(*FindState(pendingPlay_), 0.0f);
        return;
    }
    const std::string& now = CurrentState();
    for (auto& transition : transitions_) {
        if (!transition.from.empty() && transition.from != now) continue;
        auto pending = std::find(pendingTriggers_.begin(), pendingTriggers_.end(), transition.trigger);
        if (pending == pendingTriggers_.end()) continue;
        pendingTriggers_.erase(pending);
        if (const AnimatorState* to = FindState(transition.to)) {
            Enter(*to, transition.fade);
        } else {
            ReportUnknown("state", transition.to);
        }
        return;
    }
}

void Animator::Step(float deltaTime) {
    if (current_ < 0 && !hasPendingPlay_) {
        if (const AnimatorState* first = FindState(defaultState_)) Enter(*first, 0.0f);
    } else if (current_ >= 0) {
        stateTime_ += deltaTime * speed * states_[static_cast<std::size_t>(current_)].speed;
    }
    TakeTransition();
    if (current_ < 0) return;
    const AnimatorState& state = states_[static_cast<std::size_t>(current_)];
    if (state.clip && !state.clip->Loop() && state.clip->Length() > 0.0f &&
        stateTime_ >= state.clip->Length() && !state.next.empty()) {
        // Finish the last pose first, then move on.
        float over = stateTime_ - state.clip->Length();
        stateTime_ = state.clip->Length();
        Apply();
        if (const AnimatorState* next = FindState(state.next)) {
            Enter(*next, state.nextFade);
            stateTime_ = over;
        } else {
            ReportUnknown("state", state.next);
        }
    }
    Apply();
}

// --- applying a pose

Animator::Target* Animator::TargetFor(const std::string& path) {
    auto found = targets_.find(path);
    if (found != targets_.end() && found->second.transform) return &found->second;
    Transform* t = transform();
    std::string_view rest = path;
    while (t && !rest.empty()) {
        auto slash = rest.find('/');
        t = t->Find(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    if (!t) {
        ReportUnknown("child", path);
        return nullptr;
    }
    Pose pose{t->LocalPosition(), t->LocalEulerAngles(), t->LocalRotation(), t->LocalScale()};
    // A target found again after its object was rebuilt keeps the first rest pose.
    if (found != targets_.end()) {
        found->second.transform = t;
        return &found->second;
    }
    return &(targets_[path] = Target{t, pose});
}

void Animator::Apply() {
    const AnimatorState& state = states_[static_cast<std::size_t>(current_)];
    if (!state.clip) return;
    const AnimationClip& clip = *state.clip;
    float length = clip.Length();
    float time = stateTime_;
    if (length > 0.0f) time = clip.Loop() ? std::fmod(stateTime_, length) : std::min(stateTime_, length);

    struct Written {
        Pose pose;
        bool position = false, rotation = false, scale = false;
    };
    std::unordered_map<Transform*, Written> written;
    std::vector<Transform*> order;
    for (const AnimationChannel& channel : clip.Channels()) {
        float value = channel.source(time);
        if (!channel.property) {
            if (channel.setter) channel.setter(*gameObject(), value);
            continue;
        }
        Target* target = TargetFor(channel.path);
        if (!target || !target->transform) continue;
        Transform* t = target->transform.Get();
        auto [it, added] = written.try_emplace(t);
        Written& w = it->second;
        if (added) {
            order.push_back(t);
            // Axes this clip leaves alone keep their current values (a tween may move them).
            w.pose = {t->LocalPosition(), t->LocalEulerAngles(), t->LocalRotation(), t->LocalScale()};
        }
        int index = static_cast<int>(*channel.property);
        int axis = index % 3;
        switch (index / 3) {
        case 0:
            Axis(w.pose.position, axis) = value + (channel.additive ? target->rest.position[axis] : 0.0f);
            w.position = true;
            break;
        case 1:
            if (!w.rotation) w.pose.euler = target->rest.euler; // Euler read-back is not stable per axis
            Axis(w.pose.euler, axis) = value + (channel.additive ? target->rest.euler[axis] : 0.0f);
            w.rotation = true;
            break;
        default:
            Axis(w.pose.scale, axis) = value + (channel.additive ? target->rest.scale[axis] : 0.0f);
            w.scale = true;
            break;
        }
    }

    float weight = fade_ > 0.0f ? std::clamp(stateTime_ / fade_, 0.0f, 1.0f) : 1.0f;
    for (Transform* t : order) {
        Written& w = written[t];
        glm::quat rotation = w.rotation ? Transform::FromEuler(w.pose.euler) : t->LocalRotation();
        if (weight < 1.0f) {
            if (auto from = fadeFrom_.find(t); from != fadeFrom_.end()) {
                w.pose.position = glm::mix(from->second.position, w.pose.position, weight);
                w.pose.scale = glm::mix(from->second.scale, w.pose.scale, weight);
                rotation = glm::slerp(from->second.rotation, rotation, weight);
            }
        }
        if (w.position) t->SetLocalPosition(w.pose.position);
        if (w.rotation) t->SetLocalRotation(rotation);
        if (w.scale) t->SetLocalScale(w.pose.scale);
    }
}

} // namespace fe
