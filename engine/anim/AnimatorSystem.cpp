/*
 * Keeps a duplicate-free list of animator references and steps it from an Animation-phase hook.
 * The hook's lambda captures this, so the destructor has to remove it.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"

#include <algorithm>

namespace fe {

AnimatorSystem::AnimatorSystem(World& world) : world_(world) {
    hook_ = world_.AddFrameHook(FramePhase::Animation, [this](float dt) { Step(dt); });
}

AnimatorSystem::~AnimatorSystem() {
    world_.RemoveFrameHook(hook_);
}

void AnimatorSystem::Register(Animator* animator) {
    if (std::find(animators_.begin(), animators_.end(), Ref<Animator>(animator)) == animators_.end())
        animators_.emplace_back(animator);
}

void AnimatorSystem::Unregister(Animator* animator) {
    std::erase(animators_, Ref<Animator>(animator));
}

void AnimatorSystem::Step(float deltaTime) {
    // A setter channel may enable or disable animators; step the ones registered when the phase began.
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
    auto snapshot = animators_;
    // Each reference is tested again because an earlier animator's step may have destroyed or
    // disabled a later one.
    for (auto& animator : snapshot)
        if (animator && animator->IsActiveAndEnabled()) animator->Step(deltaTime);
}

} // namespace fe
