/*
 * Casts rays at a sphere collider under a moved and scaled parent and compares the hit distances
 * with values worked out by hand. A table covers hits, misses and a start inside the sphere, then
 * single rays check the distance limit, the enabled flag and the active state of the parent.
 */
#include "engine/core/SphereCollider.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace fe;

namespace {

TEST(SphereCollider, RaysHitItWhereItStandsAtItsScaledSize) {
    World world;
    GameObject* parent = world.CreateObject("Cake");
    parent->transform()->SetPosition({2.0f, 0.0f, 0.0f});
    parent->transform()->SetLocalScale(glm::vec3(2.0f));
    GameObject* sticker = world.CreateObject("Sticker", parent->transform());
    sticker->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f}); // world (2, 2, 0)
    auto* collider = sticker->AddComponent<SphereCollider>();
    collider->radius = 0.25f; // 0.5 in the world

    struct Case {
        glm::vec3 origin, direction;
        std::optional<float> distance;
    };
    // The sphere's centre is (2, 2, 0) and its world radius 0.5. A ray 0.4 off centre enters at z
    // = sqrt(0.25 - 0.16) = 0.3, so from z = 10 it travels 9.7.
    const Case cases[] = {
        {{2.0f, 2.0f, 10.0f}, {0, 0, -1}, 9.5f},         // straight at it
        {{2.4f, 2.0f, 10.0f}, {0, 0, -1}, 9.7f},         // off centre, still inside the scaled radius
        {{2.6f, 2.0f, 10.0f}, {0, 0, -1}, std::nullopt}, // past its world radius
        {{2.0f, 2.0f, 10.0f}, {0, 0, 1}, std::nullopt},  // pointing away
        {{2.0f, 2.1f, 0.0f}, {1, 0, 0}, 0.0f},           // starting inside
    };
    world.Step(0.02f);
    for (const Case& c : cases) {
        auto hit = collider->Raycast(c.origin, c.direction);
        ASSERT_EQ(hit.has_value(), c.distance.has_value());
        if (hit) {
            EXPECT_NEAR(*hit, *c.distance, 1e-3f);
        }
    }
    EXPECT_FALSE(collider->Raycast({2.0f, 2.0f, 10.0f}, {0, 0, -1}, 9.0f)) << "beyond the reach asked for";

    collider->SetEnabled(false);
    EXPECT_FALSE(collider->Raycast({2.0f, 2.0f, 10.0f}, {0, 0, -1})) << "a disabled collider";
    // Enabled again so that the next miss can come only from the inactive parent.
    collider->SetEnabled(true);
    parent->SetActive(false);
    EXPECT_FALSE(collider->Raycast({2.0f, 2.0f, 10.0f}, {0, 0, -1})) << "on an inactive object";
}

} // namespace
