#include "game/content/models/sets/PhotoBackdrop.h"

#include "game/content/models/ModelKit.h"
#include "game/content/models/Palette.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace frostova {

namespace {

// In front of the level's environment wall (7 units back), behind the table (3.2 round).
constexpr float kWallRadius = 6.4f;
constexpr float kCove = 1.6f;
constexpr float kFloorY = -0.36f; // just under the table
constexpr float kWallTop = 12.0f;
constexpr float kHalfSweep = glm::radians(115.0f); // round behind the cake, open towards the camera

// A point of the wall's profile: distance from the cake's axis and height, with the normal facing the
// inside of the set.
struct ProfilePoint {
    float r, y;
    glm::vec2 normal; // (away from the axis, up)
};

std::vector<ProfilePoint> WallProfile() {
    std::vector<ProfilePoint> profile;
    const int coveSteps = 10;
    for (int k = 0; k <= coveSteps; ++k) { // a quarter circle from the ground up to the wall
        float t = -glm::half_pi<float>() + glm::half_pi<float>() * static_cast<float>(k) / coveSteps;
        profile.push_back({kWallRadius - kCove + kCove * std::cos(t),
                           kFloorY + kCove + kCove * std::sin(t),
                           {-std::cos(t), -std::sin(t)}});
    }
    profile.push_back({kWallRadius, kWallTop, {-1.0f, 0.0f}});
    return profile;
}

std::shared_ptr<fe::Mesh> WallMesh() {
    const std::vector<ProfilePoint> profile = WallProfile();
    const int segments = 96;
    std::vector<fe::Vertex> vertices;
    for (int i = 0; i <= segments; ++i) {
        float a = -kHalfSweep + 2.0f * kHalfSweep * static_cast<float>(i) / segments;
        glm::vec3 out{std::sin(a), 0.0f, -std::cos(a)}; // away from the axis
        for (std::size_t j = 0; j < profile.size(); ++j) {
            const ProfilePoint& p = profile[j];
            fe::Vertex v;
            v.position = out * p.r + glm::vec3(0.0f, p.y, 0.0f);
            v.normal = glm::normalize(out * p.normal.x + glm::vec3(0.0f, p.normal.y, 0.0f));
            v.uv = {static_cast<float>(i) / segments,
                    static_cast<float>(j) / static_cast<float>(profile.size() - 1)};
            vertices.push_back(v);
        }
    }
    const auto rows = static_cast<std::uint32_t>(profile.size());
    std::vector<std::uint32_t> indices;
    auto triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // Wound to face the side its normals face: the inside of the curve.
        glm::vec3 face = glm::cross(vertices[b].position - vertices[a].position,
                                    vertices[c].position - vertices[a].position);
        if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0.0f)
            std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    };
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i)
        for (std::uint32_t j = 0; j + 1 < rows; ++j) {
            std::uint32_t a = i * rows + j, b = (i + 1) * rows + j;
            triangle(a, b, b + 1);
            triangle(a, b + 1, a + 1);
        }
    return std::make_shared<fe::Mesh>(std::move(vertices), std::move(indices));
}

std::shared_ptr<fe::Material> BackdropMaterial(glm::vec3 colour) {
    auto material = ModelKit::Pastel(colour, 0.05f);
    material->SetFloat("_Wrap", 0.9f); // evenly lit: the wall shows the colour picked
    material->SetColor("_RimColor", glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    return material;
}

} // namespace

void PhotoBackdrop::RegisterMaterials(fe::MaterialLibrary& library) {
    if (!library.Contains(GroundMaterial)) library.Register(GroundMaterial, BackdropMaterial(Palette::White));
    if (!library.Contains(WallMaterial)) library.Register(WallMaterial, BackdropMaterial(Palette::White));
}

PhotoBackdrop::Built PhotoBackdrop::Build(fe::World& world, fe::Transform* parent) {
    auto& library = world.Service<fe::MaterialLibrary>();
    RegisterMaterials(library);
    Built built;
    built.groundMaterial = library.Get(GroundMaterial);
    built.wallMaterial = library.Get(WallMaterial);
    fe::Transform* root = world.CreateObject("PhotoBackdrop", parent)->transform();
    built.ground = ModelKit::Part(world, "Ground", fe::MeshFactory::Disc(kWallRadius - kCove + 0.02f, 96),
                                  built.groundMaterial, root, {{0.0f, kFloorY, 0.0f}});
    built.wall = ModelKit::Part(world, "Wall", WallMesh(), built.wallMaterial, root, {});
    return built;
}

} // namespace frostova
