/*
 * Checks the camera's conversions between world, viewport and screen, using a moved and tilted
 * camera so that a dropped rotation or offset shows. Screen and viewport results carry the
 * distance along the view direction in z, which is what lets a point be converted back.
 */
#include "engine/render/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace fe;

namespace {

class CameraFixture : public ::testing::Test {
protected:
    World world;
    Camera* camera = nullptr;

    void SetUp() override {
        // A portrait screen whose centre is (540, 960), so swapped axes give a visibly wrong
        // result.
        world.Service<Input>().SetScreenSize({1080.0f, 1920.0f});
        auto* object = world.CreateObject("Camera");
        object->transform()->SetPosition({1.0f, 2.0f, 6.0f});
        object->transform()->SetEulerAngles({-15.0f, 20.0f, 0.0f});
        camera = object->AddComponent<Camera>();
        camera->fieldOfView = 50.0f;
    }
};

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraFixture, PointAheadProjectsToTheScreenCentreAtItsDistance) {
    glm::vec3 ahead = camera->transform()->Position() + camera->transform()->Forward() * 4.0f;
    ExpectNear(camera->WorldToScreenPoint(ahead), {540.0f, 960.0f, 4.0f});
    ExpectNear(camera->WorldToViewportPoint(ahead), {0.5f, 0.5f, 4.0f});
}

TEST_F(CameraFixture, TopOfTheFieldOfViewIsTheTopEdge) {
    float d = 3.0f;
    // Half of the 50 degree vertical field of view is 25, so at distance 3 the top edge lies 3 *
    // tan(25), about 1.4 units, above the axis.
    glm::vec3 top = camera->transform()->Position() + camera->transform()->Forward() * d +
                    camera->transform()->Up() * (d * std::tan(glm::radians(25.0f)));
    EXPECT_NEAR(camera->WorldToViewportPoint(top).y, 1.0f, 1e-4f);
    EXPECT_NEAR(camera->WorldToViewportPoint(top).x, 0.5f, 1e-4f);
}

TEST_F(CameraFixture, ScreenViewportAndWorldRoundTrip) {
    const glm::vec3 points[] = {{0, 0, 0}, {0.7f, 1.3f, -2.0f}, {-1.5f, 0.2f, 1.0f}};
    for (auto p : points) {
        glm::vec3 screen = camera->WorldToScreenPoint(p);
        ExpectNear(camera->ScreenToWorldPoint(screen), p);
        glm::vec3 viewport = camera->ScreenToViewportPoint(screen);
        // The tolerance is wider because pixel coordinates run into the hundreds and floats are
        // coarser there.
        ExpectNear(camera->ViewportToScreenPoint(viewport), screen, 1e-2f);
        ExpectNear(camera->ViewportToWorldPoint(viewport), p);
    }
    // Any point along the ray must project back to the same pixel; its distance affects only z.
    Ray ray = camera->ScreenPointToRay({200.0f, 300.0f});
    glm::vec3 along = ray.origin + ray.direction * 5.0f;
    glm::vec3 back = camera->WorldToScreenPoint(along);
    EXPECT_NEAR(back.x, 200.0f, 0.05f);
    EXPECT_NEAR(back.y, 300.0f, 0.05f);
}

TEST_F(CameraFixture, AspectFollowsTheScreenOrTheTargetTexture) {
    EXPECT_NEAR(camera->Aspect(), 1080.0f / 1920.0f, 1e-6f);
    camera->targetTexture = std::make_shared<RenderTarget>(RenderTextureDescriptor{200, 100});
    EXPECT_NEAR(camera->Aspect(), 2.0f, 1e-6f);
    // The centre column is now 100, half of the texture's 200, and no longer the screen's 540.
    EXPECT_NEAR(
        camera->WorldToScreenPoint(camera->transform()->Position() + camera->transform()->Forward()).x,
        100.0f, 1e-3f);
}

} // namespace
