/*
 * Builds a lit, slowly turning cake from generated meshes. BuildDemoScene sets the ambient light,
 * adds a camera and a sun, then stacks the parts through Shape, which pairs a mesh with a material
 * made by Pastel. The cake's parts are children of one object that carries a Turntable, so turning
 * it turns them all, while the table stands apart and stays still.
 */
#include "app/DemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace frostova {

namespace {

// Turns the cake slowly so the light plays over it.
class Turntable : public fe::Component {
public:
    // At 20 a full turn takes 18 seconds.
    float degreesPerSecond = 20.0f;

protected:
    void Update() override {
        auto euler = transform()->LocalEulerAngles();
        euler.y += degreesPerSecond * fe::Time::DeltaTime();
        transform()->SetLocalEulerAngles(euler);
    }
};

// Each call makes a new material; parts that should share one keep the returned pointer, as the
// cream rings and cherries do.
std::shared_ptr<fe::Material> Pastel(const glm::vec3& rgb, float gloss = 0.35f) {
    auto m = fe::Material::Create("lit", "pastel");
    m->SetColor(glm::vec4(rgb, 1.0f));
    m->SetFloat("_Glossiness", gloss);
    return m;
}

fe::GameObject* Shape(fe::World& world, const char* name, std::shared_ptr<fe::Mesh> mesh,
                      std::shared_ptr<fe::Material> material, fe::Transform* parent, glm::vec3 position) {
    auto* object = world.CreateObject(name, parent);
    object->transform()->SetLocalPosition(position);
    object->AddComponent<fe::MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

// A cake tier: straight side with softly rounded top and bottom edges.
std::vector<glm::vec2> TierProfile(float radius, float height, float round) {
    // The outline runs from the centre of the base out, up and back to the centre of the top, with
    // x as radius and y as height. It needs round no larger than radius or half of height, or it
    // folds back on itself.
    std::vector<glm::vec2> p{{0.0f, 0.0f}, {radius - round, 0.0f}};
    // Starts at 1 because i = 0, at -90 degrees, would repeat the last point above. The arc runs
    // from -75 to 0 degrees; for (1.25, 0.9, 0.12) it ends at (1.25, 0.12).
    for (int i = 1; i <= 6; ++i) {
        float a = glm::half_pi<float>() * (static_cast<float>(i) / 6.0f - 1.0f);
        p.push_back({radius - round + round * std::cos(a), round + round * std::sin(a)});
    }
    // From 0 to 90 degrees: the same tier goes from (1.25, 0.78) to (1.13, 0.9), and the gap
    // between the two arcs is the straight side.
    for (int i = 0; i <= 6; ++i) {
        float a = glm::half_pi<float>() * static_cast<float>(i) / 6.0f;
        p.push_back({radius - round + round * std::cos(a), height - round + round * std::sin(a)});
    }
    p.push_back({0.0f, height});
    return p;
}

} // namespace

void BuildDemoScene(fe::World& world) {
    world.FrameClock().targetFrameRate = 60;
    auto& renderer = world.Service<fe::RenderSystem>();
    renderer.ambientSkyColor = {0.50f, 0.48f, 0.55f};
    renderer.ambientGroundColor = {0.36f, 0.30f, 0.33f};

    auto* cameraObject = world.CreateObject("Main Camera");
    cameraObject->transform()->SetPosition({0.0f, 4.6f, 9.0f});
    cameraObject->transform()->LookAt({0.0f, 0.9f, 0.0f});
    auto* camera = cameraObject->AddComponent<fe::Camera>();
    camera->fieldOfView = 42.0f;
    camera->backgroundColor = {0.99f, 0.90f, 0.86f, 1.0f};

    auto* sun = world.CreateObject("Sun");
    sun->transform()->SetEulerAngles({-50.0f, -30.0f, 0.0f});
    sun->AddComponent<fe::DirectionalLight>()->intensity = 0.6f;

    Shape(world, "Table", fe::MeshFactory::Disc(9.0f, 64), Pastel({0.62f, 0.86f, 0.80f}, 0.1f), nullptr,
          {0, 0, 0});

    auto* cake = world.CreateObject("Cake");
    cake->AddComponent<Turntable>();
    fe::Transform* root = cake->transform();
    // The rim climbs to 0.12 and drops back to a surface at 0.1, where the bottom tier stands.
    std::vector<glm::vec2> plate{{0.0f, 0.0f},  {1.55f, 0.0f}, {1.75f, 0.08f},
                                 {1.8f, 0.12f}, {1.55f, 0.1f}, {0.0f, 0.1f}};
    Shape(world, "Plate",
          fe::MeshFactory::Lathe(plate, {.segments = 64, .hardEdgeDegrees = 70.0f, .radiusScale = {}}),
          Pastel({0.98f, 0.98f, 1.0f}, 0.7f), root, {0, 0, 0});
    Shape(world, "Bottom tier",
          fe::MeshFactory::Lathe(TierProfile(1.25f, 0.9f, 0.12f),
                                 {.segments = 64, .hardEdgeDegrees = 80.0f, .radiusScale = {}}),
          Pastel({1.0f, 0.72f, 0.80f}), root, {0, 0.1f, 0});
    // The bottom tier starts at 0.1 and is 0.9 high, so this one sits at 1.0 and its top is at
    // 1.7, where the upper cream ring goes.
    Shape(world, "Top tier",
          fe::MeshFactory::Lathe(TierProfile(0.85f, 0.7f, 0.12f),
                                 {.segments = 64, .hardEdgeDegrees = 80.0f, .radiusScale = {}}),
          Pastel({0.78f, 0.84f, 1.0f}), root, {0, 1.0f, 0});
    auto cream = Pastel({1.0f, 0.97f, 0.92f}, 0.5f);
    Shape(world, "Cream ring", fe::MeshFactory::Torus(1.2f, 0.09f, 64, 16), cream, root, {0, 1.0f, 0});
    Shape(world, "Top cream", fe::MeshFactory::Torus(0.8f, 0.08f, 64, 16), cream, root, {0, 1.7f, 0});
    auto cherry = Pastel({0.93f, 0.25f, 0.38f}, 0.9f);
    for (int i = 0; i < 8; ++i) {
        // Eight steps of 45 degrees; i = 2 gives (0, 1.8, 0.55).
        float a = glm::two_pi<float>() * static_cast<float>(i) / 8.0f;
        Shape(world, "Cherry", fe::MeshFactory::Sphere(0.11f, 20, 12), cherry, root,
              {0.55f * std::cos(a), 1.8f, 0.55f * std::sin(a)});
    }
    Shape(world, "Topper",
          fe::MeshFactory::Cone(0.22f, 0.0f, 0.45f,
                                {.segments = 48, .closed = true, .flutes = 8, .fluteDepth = 0.3f}),
          Pastel({1.0f, 0.88f, 0.55f}, 0.6f), root, {0, 1.95f, 0});
}

} // namespace frostova
