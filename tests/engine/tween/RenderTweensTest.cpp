// Tweens of rendering values: field of view, material colours and named floats.

#include "TweenFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/RenderTweens.h"

using namespace fe;
using fe::testing::TweenFixture;

namespace {

// Gives the fixture's object a renderer whose material the test also holds, so a change to the
// shared material can be told from a change to the renderer's own copy.
class RenderTweens : public TweenFixture {
protected:
    std::shared_ptr<Material> shared = std::make_shared<Material>(Shader::FromSource("plain", ""), "Shared");
    MeshRenderer* renderer = nullptr;

    void SetUp() override {
        // Known starting values, because the tweens run from whatever the material holds.
        shared->SetColor({1, 1, 1, 1});
        shared->SetFloat("_PanTime", 0.0f);
        renderer = object->AddComponent<MeshRenderer>(MeshFactory::Box({1, 1, 1}), shared);
    }
};

TEST_F(RenderTweens, FieldOfViewReachesItsEndValue) {
    auto* camera = world.CreateObject("Camera")->AddComponent<Camera>();
    camera->fieldOfView = 60.0f;
    TweenFieldOfView(camera, 70.0f, 0.3f).SetEase(Ease::Linear);
    Frames(7);
    // Seven frames are 0.14 s of 0.3 s, so the view has opened by about 4.67 degrees.
    EXPECT_NEAR(camera->fieldOfView, 60.0f + 10.0f * 0.14f / 0.3f, 1e-3f);
    Frames(8);
    EXPECT_EQ(camera->fieldOfView, 70.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(RenderTweens, RendererOverloadsChangeOnlyTheRenderersOwnCopy) {
    // A second user of the same material, which has to keep it while the first renderer gets its
    // own.
    auto* other =
        world.CreateObject("other")->AddComponent<MeshRenderer>(MeshFactory::Box({1, 1, 1}), shared);
    // Without a property name the tween drives _Color, so it and the _RimColor tween run side by
    // side on one material.
    TweenMaterialColor(renderer, {1, 0, 0, 0.5f}, 0.2f);
    TweenMaterialColor(renderer, {0, 0, 1, 1}, 0.2f, "_RimColor");
    TweenMaterialFloat(renderer, "_PanTime", 0.3f, 0.4f);
    // 0.4 s, enough for the longest of the three tweens.
    Frames(20);
    Material* own = renderer->GetMaterial();
    EXPECT_EQ(own->GetColor("_Color"), glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(own->GetColor("_RimColor"), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(own->GetFloat("_PanTime"), 0.3f);
    EXPECT_EQ(shared->GetColor("_Color"), glm::vec4(1)); // the shared material is untouched
    EXPECT_EQ(shared->GetFloat("_PanTime"), 0.0f);
    EXPECT_EQ(other->SharedMaterial(), shared);
}

TEST_F(RenderTweens, SharedMaterialTweenRunsFromItsCurrentValueAndIsFoundByOwner) {
    shared->SetFloat("_Glow", 1.0f);
    // A material is no scene object, so the owner is passed along and serves as the target that
    // KillTarget looks for.
    TweenMaterialFloat(shared, object, "_Glow", 3.0f, 1.0f).SetEase(Ease::Linear);
    Frames(25);
    // Half of the second has passed: 1 + (3 - 1) * 0.5.
    EXPECT_NEAR(shared->GetFloat("_Glow"), 2.0f, 1e-4f);
    EXPECT_EQ(tweens.KillTarget(object), 1);
    Frames(5);
    // Killing without completion leaves the value where it was, neither rewound nor moved to 3.
    EXPECT_NEAR(shared->GetFloat("_Glow"), 2.0f, 1e-4f);
}

TEST_F(RenderTweens, DeadTargetsEndTheirTweensSilently) {
    auto* camera = world.CreateObject("Camera")->AddComponent<Camera>();
    bool completed = false;
    TweenFieldOfView(camera, 90.0f, 1.0f).OnComplete([&] { completed = true; });
    TweenMaterialColor(renderer, {0, 0, 0, 1}, 1.0f).OnComplete([&] { completed = true; });
    // The material outlives this tween's owner, so it is the owner's death that has to end it.
    TweenMaterialFloat(shared, object, "_PanTime", 1.0f, 1.0f).OnComplete([&] { completed = true; });
    Frames(10);
    world.Destroy(camera->gameObject());
    world.Destroy(object);
    Frames(60); // under ASan a write to a dead camera or renderer would fail here
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    // Stopped after 0.2 s of 1 s. Had it run on, the value would have reached 1.
    EXPECT_LT(shared->GetFloat("_PanTime"), 0.5f);
}

} // namespace
