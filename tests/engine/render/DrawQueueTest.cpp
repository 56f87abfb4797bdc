// What the draw queue hands the backend for one camera: the mesh each renderer shows at its size.

#include "engine/render/DrawQueue.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>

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

// Opaques go front to back so the depth test turns hidden fragments away before they are shaded. A
// shape the camera stands inside (a counter up close, a room, the sky) counts by its far side.
TEST(DrawQueue, OpaquesGoFrontToBackWithEnclosuresAtTheirFarSide) {
    World world;
    auto material = std::make_shared<Material>(Shader::FromSource("lit", ""), "Lit");
    struct Shape {
        const char* name;
        glm::vec3 at;
        float radius; // of its bounds
    };
    // The camera at the origin; in the order they must be drawn.
    const std::vector<Shape> shapes{
        {"cake", {0.0f, 0.0f, -2.0f}, 0.35f},    // in front of the counter
        {"counter", {0.0f, -1.0f, -1.9f}, 2.5f}, // the camera inside its bounds: far side 4.6
        {"client", {0.0f, 0.0f, -6.0f}, 0.5f},   // behind the counter
        {"wall", {0.0f, 2.0f, -7.4f}, 8.3f},     // far side 16
        {"hills", {0.0f, 0.0f, -20.0f}, 9.8f},   // beyond the wall
        {"sky", {0.0f, 0.0f, 0.0f}, 70.0f},      // around everything
    };
    RenderingData data;
    data.cameraTargetDescriptor = {.width = 540, .height = 960};
    data.projection = glm::perspective(glm::radians(60.0f), 540.0f / 960.0f, 0.1f, 100.0f);
    for (auto it = shapes.rbegin(); it != shapes.rend(); ++it) { // handed over in the wrong order
        auto* object = world.CreateObject(it->name);
        object->transform()->SetPosition(it->at);
        // A unit sphere's bounds reach the corner of its box, √3 out.
        object->transform()->SetLocalScale(glm::vec3(it->radius / std::sqrt(3.0f)));
        data.visibleRenderers.push_back(
            object->AddComponent<MeshRenderer>(MeshFactory::Sphere(1.0f, 8, 4), material));
    }
    auto items =
        DrawQueue::Collect(data, LayerMask::Everything(), QueueRange::All, SortCriteria::CommonOpaque);
    std::vector<std::string> order, expected;
    for (const DrawItem& item : items)
        order.push_back(item.renderer->gameObject()->Name());
    for (const Shape& shape : shapes)
        expected.push_back(shape.name);
    EXPECT_EQ(order, expected);
}

} // namespace
