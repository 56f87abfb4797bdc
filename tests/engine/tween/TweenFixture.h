#pragma once
// A world with its tween manager, stepped in fixed frames, and an object to animate.

#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

#include <string>
#include <vector>

namespace fe::testing {

struct TweenFixture : ::testing::Test {
    static constexpr float kFrame = 0.02f;

    World world;
    TweenManager& tweens = world.Service<TweenManager>();
    GameObject* object = world.CreateObject("animated");
    Transform* t = object->transform();
    std::vector<std::string> log;

    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i)
            world.Step(dt);
    }
    // Steps until `done` holds; returns the number of frames taken, or -1.
    template <class Pred>
    int FramesUntil(Pred done, int maxFrames = 2000, float dt = kFrame) {
        for (int i = 1; i <= maxFrames; ++i) {
            world.Step(dt);
            if (done()) return i;
        }
        return -1;
    }
    std::function<void()> Note(std::string text) {
        return [this, text] { log.push_back(text + "@" + std::to_string(Time::FrameCount())); };
    }
};

inline float Yaw(const glm::quat& q) {
    return Transform::ToEuler(q).y;
}

// Rotations equal up to the sign of the quaternion.
inline bool SameRotation(const glm::quat& a, const glm::quat& b, float tolerance = 1e-4f) {
    return std::abs(std::abs(glm::dot(a, b)) - 1.0f) < tolerance;
}

} // namespace fe::testing
