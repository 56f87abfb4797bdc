// The sky shader on an inside-out dome: _Rotation turns the sky about the vertical, in degrees.

#include "OffscreenFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

#include <cstdlib>

using namespace fe;

namespace {

class SkyDome : public fe::testing::OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        camera->transform()->SetPosition(glm::vec3(0.0f));
        camera->fieldOfView = 60.0f;
        sky = Material::Create("sky", "sky");
        sky->SetFloat("_CloudCover", 0.6f);
        world->CreateObject("Dome")->AddComponent<MeshRenderer>(MeshFactory::Sphere(40.0f, 64, 32), sky);
    }
    // The picture looking `yaw` degrees round from -z, a little above the horizon.
    std::vector<std::uint8_t> Look(float rotation, float yaw) {
        sky->SetFloat("_Rotation", rotation);
        camera->transform()->SetEulerAngles({12.0f, yaw, 0.0f});
        return Render();
    }
    static int Difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        int worst = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
        return worst;
    }
    std::shared_ptr<Material> sky;
};

TEST_F(SkyDome, RotationTurnsTheSkyAboutTheVertical) {
    ASSERT_FALSE(sky->ShaderProgram()->IsErrorShader());
    auto still = Look(0.0f, 0.0f);
    EXPECT_GT(Difference(still, Look(40.0f, 0.0f)), 40) << "turning the sky changes the view";
    EXPECT_LE(Difference(still, Look(360.0f, 0.0f)), 2) << "a full turn is no turn";
    // Turning the sky by R and the eye by R the same way shows the same sky.
    const float cases[] = {25.0f, 90.0f, 200.0f, -70.0f};
    for (float r : cases) {
        SCOPED_TRACE(r);
        EXPECT_LE(Difference(Look(0.0f, 10.0f), Look(r, 10.0f + r)), 3);
    }
    // The dome is seen from inside: nothing of the clear colour shows.
    EXPECT_GT(Pixel(still, size.x / 2, size.y - 2).b, 120) << "sky, not the 0.1 grey clear colour";
}

} // namespace
