#include "game/content/models/ModelKit.h"

#include "game/content/models/Palette.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace frostova {

std::shared_ptr<fe::Material> ModelKit::Pastel(glm::vec3 rgb, float gloss) {
    auto material = fe::Material::Create("lit", "pastel");
    material->SetColor(glm::vec4(rgb, 1.0f));
    material->SetFloat("_Glossiness", gloss);
    return material;
}

fe::MeshRenderer* ModelKit::Part(fe::World& world, const std::string& name, std::shared_ptr<fe::Mesh> mesh,
                                 std::shared_ptr<fe::Material> material, fe::Transform* parent,
                                 const ScenePose& pose) {
    fe::GameObject* object = world.CreateObject(name, parent);
    // The pose is local, so it is read relative to `parent`, not to the world.
    object->transform()->SetLocalPosition(pose.position);
    object->transform()->SetLocalEulerAngles(pose.euler);
    object->transform()->SetLocalScale(pose.scale);
    return object->AddComponent<fe::MeshRenderer>(std::move(mesh), std::move(material));
}

fe::Camera* ModelKit::MakeCamera(fe::World& world, glm::vec3 position, glm::vec3 target, float fieldOfView,
                                 glm::vec4 clearColor) {
    fe::GameObject* object = world.CreateObject("Main Camera");
    object->transform()->SetPosition(position);
    // Aiming comes after positioning, because the direction to `target` depends on where the
    // camera stands.
    object->transform()->LookAt(target);
    auto* camera = object->AddComponent<fe::Camera>();
    camera->fieldOfView = fieldOfView;
    camera->farClipPlane = 60.0f;
    camera->backgroundColor = clearColor;
    return camera;
}

void ModelKit::MakeSun(fe::World& world, glm::vec3 euler, float intensity) {
    // Ambient light belongs to the world's render system, not to the sun object: a later call
    // replaces it, yet adds one more sun.
    auto& renderer = world.Service<fe::RenderSystem>();
    renderer.ambientSkyColor = Palette::AmbientSky;
    renderer.ambientGroundColor = Palette::AmbientGround;
    fe::GameObject* sun = world.CreateObject("Sun");
    sun->transform()->SetEulerAngles(euler);
    sun->AddComponent<fe::DirectionalLight>()->intensity = intensity;
}

std::shared_ptr<fe::Mesh> ModelKit::Ball(float radius) {
    static const auto large = fe::MeshFactory::Sphere(1.0f, 28, 18);
    static const auto medium = fe::MeshFactory::Sphere(1.0f, 20, 12);
    static const auto small = fe::MeshFactory::Sphere(1.0f, 14, 8);
    static const auto tiny = fe::MeshFactory::Sphere(1.0f, 10, 6);
    return radius >= 0.2f ? large : radius >= 0.12f ? medium : radius >= 0.06f ? small : tiny;
}

std::vector<glm::vec2> ModelKit::RoundedTier(float radius, float height, float round) {
    constexpr int kSteps = 6;
    // Needs `radius` of at least `round` and `height` of at least twice `round`, or the outline
    // folds back on itself.
    std::vector<glm::vec2> profile{{0.0f, 0.0f}, {radius - round, 0.0f}};
    // The lower edge turns from -75 to 0 degrees. It starts at 1 because step 0 would repeat the
    // point (radius - round, 0) above.
    for (int i = 1; i <= kSteps; ++i) {
        float a = glm::half_pi<float>() * (static_cast<float>(i) / kSteps - 1.0f);
        profile.push_back({radius - round + round * std::cos(a), round + round * std::sin(a)});
    }
    // Step 0 is kept here: it is the upper end of the straight side. With radius 1, height 0.58
    // and round 0.08 the side runs from (1, 0.08) to (1, 0.5).
    for (int i = 0; i <= kSteps; ++i) {
        float a = glm::half_pi<float>() * static_cast<float>(i) / kSteps;
        profile.push_back({radius - round + round * std::cos(a), height - round + round * std::sin(a)});
    }
    profile.push_back({0.0f, height});
    return profile;
}

} // namespace frostova
