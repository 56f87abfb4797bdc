// What the draw queue hands the backend for one camera: the mesh each renderer shows at its size.

#include "engine/render/DrawQueue.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace fe;

namespace {

TEST(DrawQueue, AFarMeshStandsInOnlyWhileTheRendererSpansFewPixels) {
    World world;
    auto material = std::make_shared<Material>(Shader::FromSource("lit", ""), "Lit");
    auto near = MeshFactory::Sphere(0.5f, 32, 16), far = MeshFactory::Sphere(0.5f, 8, 4);
    auto* object = world.CreateObject("Client");
    auto* renderer = object->AddComponent<MeshRenderer>(near, material);
    renderer->SetFarMesh(far, 100.0f);

    RenderingData data;
    data.cameraTargetDescriptor = {.width = 540, .height = 960};
    // 90 degrees of view: a unit-wide sphere d away spans 960 / d pixels, about.
    data.projection = glm::perspective(glm::radians(90.0f), 540.0f / 960.0f, 0.1f, 100.0f);
    data.visibleRenderers = {renderer};
    auto drawnAt = [&](float distance) {
        data.cameraPosition = {0.0f, 0.0f, distance};
        auto items =
            DrawQueue::Collect(data, LayerMask::Everything(), QueueRange::All, SortCriteria::CommonOpaque);
        return items.empty() ? nullptr : items.front().mesh;
    };
    EXPECT_EQ(drawnAt(2.0f), near.get());      // ~480 pixels
    EXPECT_EQ(drawnAt(20.0f), far.get());      // ~48 pixels
    data.cameraTargetDescriptor.height = 3840; // the same distance on a taller target: near again
    EXPECT_EQ(drawnAt(20.0f), near.get());

    auto* plain = world.CreateObject("Cake")->AddComponent<MeshRenderer>(near, material);
    data.visibleRenderers = {plain}; // no stand-in: the one mesh at any size
    EXPECT_EQ(drawnAt(200.0f), near.get());
}

} // namespace
