/*
 * Plays one state at a time onto the transforms of an object and its children. SetTrigger and Play
 * only leave requests; Step advances the clock, takes at most one request, follows a finished clip
 * to its next state and has Apply write the pose. On each change Enter restarts the clock and
 * remembers the current pose for the fade, while Release lists the values the new state no longer
 * drives, so that Apply returns them to rest. Targets are looked up by path and cached with their
 * rest pose, the base for additive values and for that return.
 */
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
    // The first state added becomes the default if none is set; the name is copied here, before it
    // is moved away.
    if (defaultState_.empty()) defaultState_ = name;
    AnimatorState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    states_.push_back(std::move(state));
    // Use the reference before adding another state: the states lie in one block, which may move
    // when it grows.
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
    // Each kind and name is logged once, as a missing child would otherwise be reported on every
    // frame.
    if (!reported_.insert(key).second) return;
    Log::Error("Animator on '{}': no {} named '{}'", gameObject()->Name(), what, name);
}

// --- parameters

void Animator::SetTrigger(std::string_view trigger) {
    if (!KnowsTrigger(trigger)) {
        ReportUnknown("trigger", trigger);
        return;
    }
    // Setting a trigger twice before it is used counts once. It stays pending until a transition
    // takes it or it is reset, which may be many steps later.
    if (std::find(pendingTriggers_.begin(), pendingTriggers_.end(), trigger) == pendingTriggers_.end())
        pendingTriggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(pendingTriggers_, std::string(trigger));
}

// Takes effect in the next Step, and the last call before it wins. The name is checked here
// because TakeTransition dereferences the lookup without a test.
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
    const AnimatorState* from = current_ >= 0 ? &states_[static_cast<std::size_t>(current_)] : nullptr;
    // Must come before the fade poses are gathered, since the targets now being released have to
    // fade too.
    Release(from, state);
    // The index comes from the address, so `state` must be an element of states_ and not a copy.
    current_ = static_cast<int>(&state - states_.data());
    stateTime_ = 0.0f;
    fade_ = fade;
    fadeFrom_.clear();
    if (fade <= 0.0f) return;
    // Blend from wherever the targets are now, so a cut mid-gesture does not snap.
    auto remember = [this](const std::string& path) {
        if (Target* target = TargetFor(path); target && target->transform) {
            Transform* t = target->transform.Get();
            fadeFrom_[t] = {t->LocalPosition(), {}, t->LocalRotation(), t->LocalScale()};
        }
    };
    if (state.clip)
        for (auto& channel : state.clip->Channels())
            if (channel.property) remember(channel.path);
    for (auto& released : released_)
        remember(released.path);
}

// Rebuilds the list of values on their way back to rest. If the old clip drives PositionY and
// RotationX of a child and the new one only PositionY, RotationX is released. A state without a
// clip drives nothing, so everything is released.
void Animator::Release(const AnimatorState* from, const AnimatorState& to) {
    auto drives = [](const AnimatorState* state, const std::string& path, TransformProperty property) {
        if (!state || !state->clip) return false;
        return std::any_of(
            state->clip->Channels().begin(), state->clip->Channels().end(),
            [&](const AnimationChannel& c) { return c.property == property && c.path == path; });
    };
    std::vector<Released> next;
    auto keep = [&](const std::string& path, TransformProperty property) {
        if (drives(&to, path, property)) return;
        for (auto& r : next)
            if (r.path == path && r.property == property) return;
        next.push_back({path, property});
    };
    // Still on their way back from an earlier change, or driven by the state being left.
    for (auto& r : released_)
        keep(r.path, r.property);
    if (from && from->clip)
        for (auto& channel : from->clip->Channels())
            if (channel.property) keep(channel.path, *channel.property);
    released_ = std::move(next);
}

void Animator::TakeTransition() {
    // A Play request goes before any trigger and cuts without a fade; pending triggers are left
    // for later steps.
    if (hasPendingPlay_) {
        hasPendingPlay_ = false;
        Enter(*FindState(pendingPlay_), 0.0f);
        return;
    }
    const std::string& now = CurrentState();
    // Transitions are tried in the order they were added, and an empty `from` matches any state.
    // The trigger is used up even when the target state turns out not to exist.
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
    // The first step enters the default state at time zero without adding deltaTime, unless a Play
    // request is waiting to choose the state instead.
    if (current_ < 0 && !hasPendingPlay_) {
        if (const AnimatorState* first = FindState(defaultState_)) Enter(*first, 0.0f);
    } else if (current_ >= 0) {
        stateTime_ += deltaTime * speed * states_[static_cast<std::size_t>(current_)].speed;
    }
    TakeTransition();
    if (current_ < 0) return;
    const AnimatorState& state = states_[static_cast<std::size_t>(current_)];
    // Looping clips and clips of length zero never count as finished, so they leave only by a
    // trigger or Play.
    if (state.clip && !state.clip->Loop() && state.clip->Length() > 0.0f &&
        stateTime_ >= state.clip->Length() && !state.next.empty()) {
        // Finish the last pose first, then move on.
        float over = stateTime_ - state.clip->Length();
        stateTime_ = state.clip->Length();
        Apply();
        if (const AnimatorState* next = FindState(state.next)) {
            Enter(*next, state.nextFade);
            // Enter has set the clock to zero, so the overshoot is put back after it: a 1 s clip
            // that reached 1.02 s starts the next state at 0.02 s.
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
    // Walks one name at a time: "Body/ArmL" finds Body, then ArmL below it. An empty path skips
    // the loop and gives the animator's own transform.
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
    if (!state.clip && released_.empty()) return;
    struct Written {
        Pose pose;
        bool position = false, rotation = false, scale = false;
    };
    std::unordered_map<Transform*, Written> written;
    // Keeps the transforms in the order they were first touched, so the writes do not follow the
    // map's arbitrary order.
    std::vector<Transform*> order;
    // The value of one axis, offset from the rest pose when additive.
    auto write = [&](const std::string& path, TransformProperty property, float value, bool additive) {
        Target* target = TargetFor(path);
        if (!target || !target->transform) return;
        Transform* t = target->transform.Get();
        auto [it, added] = written.try_emplace(t);
        Written& w = it->second;
        if (added) {
            order.push_back(t);
            // Axes this clip leaves alone keep their current values (a tween may move them).
            w.pose = {t->LocalPosition(), t->LocalEulerAngles(), t->LocalRotation(), t->LocalScale()};
        }
        // Relies on the enum's order, three axes per group: RotationY is 4, which gives group 1
        // and axis 1.
        int index = static_cast<int>(property);
        int axis = index % 3;
        switch (index / 3) {
        case 0:
            Axis(w.pose.position, axis) = value + (additive ? target->rest.position[axis] : 0.0f);
            w.position = true;
            break;
        case 1:
            // Unlike position and scale, a rotation with one driven axis therefore holds its other
            // two at rest.
            if (!w.rotation) w.pose.euler = target->rest.euler; // Euler read-back is not stable per axis
            Axis(w.pose.euler, axis) = value + (additive ? target->rest.euler[axis] : 0.0f);
            w.rotation = true;
            break;
        default:
            Axis(w.pose.scale, axis) = value + (additive ? target->rest.scale[axis] : 0.0f);
            w.scale = true;
            break;
        }
    };
    // Zero added to the rest value is the rest value itself, so a released axis heads home by the
    // same path as a clip's channels.
    for (const Released& r : released_)
        write(r.path, r.property, 0.0f, true);
    if (state.clip) {
        const AnimationClip& clip = *state.clip;
        float length = clip.Length();
        float time = stateTime_;
        // With a length of 2 and a clock at 5, a looping clip is read at 1 and any other is held
        // at 2. Without a length the time just keeps growing.
        if (length > 0.0f) time = clip.Loop() ? std::fmod(stateTime_, length) : std::min(stateTime_, length);
        for (const AnimationChannel& channel : clip.Channels()) {
            float value = channel.source(time);
            if (!channel.property) {
                // Setter values go out at once and take no part in the fade.
                if (channel.setter) channel.setter(*gameObject(), value);
                continue;
            }
            write(channel.path, *channel.property, value, channel.additive);
        }
    }

    // The fade runs on the state's own clock, so speed scales it too: 0.05 into a 0.2 fade gives a
    // weight of 0.25.
    float weight = fade_ > 0.0f ? std::clamp(stateTime_ / fade_, 0.0f, 1.0f) : 1.0f;
    for (Transform* t : order) {
        Written& w = written[t];
        glm::quat rotation = w.rotation ? Transform::FromEuler(w.pose.euler) : t->LocalRotation();
        if (weight < 1.0f) {
            // A transform with no remembered pose takes its new value in full straight away.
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
    // Back at rest: from now on those values are free for others (tweens) again.
    if (weight >= 1.0f) released_.clear();
}

} // namespace fe
