#pragma once
// Steps every enabled animator of the world once a frame, in the frame's animation phase (after
// Update, routines and delayed calls, so a trigger set this frame shows in this frame's pose).

#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <vector>

namespace fe {

class Animator;

class AnimatorSystem final : public WorldService {
public:
    explicit AnimatorSystem(World& world);
    ~AnimatorSystem() override;

    void Register(Animator* animator);
    void Unregister(Animator* animator);
    void Step(float deltaTime);

private:
    World& world_;
    std::vector<Ref<Animator>> animators_;
    int hook_ = 0;
};

} // namespace fe
