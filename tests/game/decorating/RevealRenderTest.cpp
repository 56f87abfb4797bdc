// The opened wings on the GL renderer: the right wing is the left one's mesh mirrored by its scale, and
// it must come out as its lit mirror image, not culled to its inside.

#include "engine/render/OffscreenFixture.h"

#include "game/content/decorating/WingSystemPart.h"

#include "engine/core/GameObject.h"
#include "engine/render/DirectionalLight.h"

using namespace frostova;

namespace {

struct WingsGl : fe::testing::OffscreenFixture {
    WingsGl() { size = {96, 96}; }
};

TEST_F(WingsGl, TheMirroredRightWingIsTheLitMirrorImageOfTheLeft) {
    camera->transform()->SetPosition({0.0f, 0.8f, 5.0f});
    auto* sun = world->CreateObject("Sun");
    sun->transform()->SetEulerAngles({-30.0f, 180.0f, 0.0f}); // from above the camera, no side light
    sun->AddComponent<fe::DirectionalLight>();
    CakeLayout drum{{{TierShape::Drum, 1.0f, 0.6f, 0.0f}}, {{0, 0.0f}}, 1, false};
    fe::Transform* holder = world->CreateObject("Holder")->transform();
    WingSystemPart::Built wings = WingSystemPart::Build(*world, *holder, drum);
    Render(); // start-up folds them away; open them as the reveal leaves them
    for (auto [wing, x] : {std::pair{wings.left, 1.0f}, std::pair{wings.right, -1.0f}}) {
        wing->gameObject()->SetActive(true);
        wing->SetLocalScale({x, 1.0f, 1.0f});
        wing->SetLocalEulerAngles(glm::vec3(0.0f));
    }
    Render();
    auto px = Render();
    auto& backend = static_cast<fe::gl::GlBackend&>(*system->Backend());
    EXPECT_GE(backend.MirroredDraws(), 1);
    int covered = 0, unmatched = 0, shaded = 0;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x / 2 - 2; ++x) {
            glm::ivec4 left = Pixel(px, x, y), right = Pixel(px, size.x - 1 - x, y);
            bool onLeft = left.r > 60, onRight = right.r > 60; // the background is a dark grey
            if (onLeft != onRight) ++unmatched;
            if (!onLeft || !onRight) continue;
            ++covered;
            if (std::abs(left.r - right.r) > 14 || std::abs(left.b - right.b) > 14) ++shaded;
        }
    EXPECT_EQ(unmatched, 0) << "pixels covered on one side only";
    EXPECT_EQ(shaded, 0) << "mirrored pixels lit differently";
    EXPECT_GT(covered, 150) << "the wings fill a good part of the view";
}

} // namespace
