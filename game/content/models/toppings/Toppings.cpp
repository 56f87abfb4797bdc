#include "game/content/models/toppings/Toppings.h"

#include "game/content/models/ModelKit.h"
#include "game/content/models/Palette.h"

#include "engine/core/World.h"
#include "engine/render/MeshFactory.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <functional>
#include <memory>

namespace frostova {

namespace {

constexpr float kTau = glm::two_pi<float>();

// A pillow in the outline's shape: the outline in the xy plane (radius as a function of angle, about
// the origin), swelling to `depth` at its middle on both faces. Rounded everywhere, as food should be.
// `around` points round the outline: a leaf a few pixels long needs far fewer than a star.
std::shared_ptr<fe::Mesh> Puffy(const std::function<glm::vec2(float)>& outline, float depth,
                                int around = 64) {
    const int rings = around >= 64 ? 6 : 4;
    std::vector<fe::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int side = 0; side < 2; ++side) {
        float sign = side == 0 ? 1.0f : -1.0f;
        auto first = static_cast<std::uint32_t>(vertices.size());
        for (int k = 0; k <= rings; ++k) {
            float phi = glm::half_pi<float>() * static_cast<float>(k) / static_cast<float>(rings);
            float scale = std::cos(phi), z = depth * std::sin(phi) * sign;
            for (int j = 0; j <= around; ++j) {
                glm::vec2 p = outline(kTau * static_cast<float>(j) / static_cast<float>(around)) * scale;
                fe::Vertex v;
                v.position = {p.x, p.y, z};
                v.uv = {static_cast<float>(j) / around, static_cast<float>(k) / rings};
                vertices.push_back(v);
            }
        }
        auto stride = static_cast<std::uint32_t>(around + 1);
        for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(rings); ++k)
            for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(around); ++j) {
                std::uint32_t a = first + k * stride + j, b = a + stride;
                if (side == 0)
                    indices.insert(indices.end(), {a, a + 1, b, b, a + 1, b + 1});
                else
                    indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
            }
    }
    auto mesh = std::make_shared<fe::Mesh>(std::move(vertices), std::move(indices));
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<fe::Material> Glossy(glm::vec3 colour, float gloss = 0.8f) {
    auto m = ModelKit::Pastel(colour, gloss);
    // Adds 8% of the part's own colour as emission, which does not depend on the lights, so parts
    // turned away from them keep some of their hue.
    m->SetColor("_EmissionColor", glm::vec4(colour * 0.08f, 0.0f));
    return m;
}

void Strawberry(fe::World& world, fe::Transform* body) {
    // Round at the foot, pointed at the top.
    std::vector<glm::vec2> profile{{0.0f, 0.0f},     {0.025f, 0.002f}, {0.042f, 0.014f}, {0.048f, 0.032f},
                                   {0.044f, 0.055f}, {0.032f, 0.08f},  {0.016f, 0.1f},   {0.0f, 0.108f}};
    auto berry =
        fe::MeshFactory::Lathe(profile, {.segments = 48, .hardEdgeDegrees = 80.0f, .radiusScale = {}});
    ModelKit::Part(world, "Berry", berry, Glossy({0.95f, 0.36f, 0.47f}, 0.85f), body);
    // Seeds dotted over the skin.
    fe::Mesh seeds;
    auto seed = fe::MeshFactory::Sphere(0.0035f, 6, 4);
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 9; ++i) {
            float y = 0.022f + 0.019f * static_cast<float>(row);
            float a = kTau * (static_cast<float>(i) + 0.5f * static_cast<float>(row % 2)) / 9.0f;
            float r = 0.047f - 0.006f * static_cast<float>(row * row) * 0.5f;
            seeds.Append(*seed, glm::translate(glm::mat4(1.0f), {r * std::cos(a), y, r * std::sin(a)}));
        }
    ModelKit::Part(world, "Seeds", std::make_shared<fe::Mesh>(seeds), Glossy(Palette::Lemon, 0.6f), body);
    // A star of leaves at the foot, where it sits on the cream.
    auto leaf =
        Puffy([](float a) { return glm::vec2(std::cos(a) * 0.03f, std::sin(a) * 0.011f); }, 0.004f, 24);
    auto green = Glossy({0.52f, 0.85f, 0.58f}, 0.5f);
    for (int i = 0; i < 5; ++i)
        ModelKit::Part(world, "Leaf", leaf, green, body,
                       {{0.028f * std::cos(kTau * i / 5.0f), 0.004f, -0.028f * std::sin(kTau * i / 5.0f)},
                        {-80.0f, 72.0f * static_cast<float>(i), 0.0f},
                        glm::vec3(1.0f)});
}

void Cherry(fe::World& world, fe::Transform* body) {
    ModelKit::Part(world, "Cherry", fe::MeshFactory::Sphere(0.042f, 40, 24),
                   Glossy({0.91f, 0.26f, 0.42f}, 0.95f), body,
                   {{0.0f, 0.04f, 0.0f}, {}, {1.0f, 0.92f, 1.0f}});
    auto stem = Glossy({0.55f, 0.42f, 0.3f}, 0.3f);
    ModelKit::Part(world, "Stem", fe::MeshFactory::Cylinder(0.004f, 0.05f, 10), stem, body,
                   {{0.008f, 0.095f, 0.0f}, {0.0f, 0.0f, -18.0f}, glm::vec3(1.0f)});
    auto leaf =
        Puffy([](float a) { return glm::vec2(std::cos(a) * 0.022f, std::sin(a) * 0.01f); }, 0.003f, 24);
    ModelKit::Part(world, "Leaf", leaf, Glossy({0.52f, 0.85f, 0.58f}, 0.5f), body,
                   {{0.03f, 0.112f, 0.0f}, {0.0f, 0.0f, 20.0f}, glm::vec3(1.0f)});
}

void Star(fe::World& world, fe::Transform* body) {
    auto star = Puffy(
        [](float a) {
            // The radius swings between 0.026 in the notches and 0.056 at the tips. Subtracting a
            // quarter turn puts one tip straight up, with the others 72 degrees apart. The cosine
            // is first brought into 0 to 1, as a fractional power of a negative number has no real
            // value; the power of 1.6 then narrows the arms.
            float r =
                0.026f + 0.03f * std::pow(0.5f + 0.5f * std::cos(5.0f * (a - glm::half_pi<float>())), 1.6f);
            return glm::vec2(std::cos(a), std::sin(a)) * r;
        },
        0.016f);
    ModelKit::Part(world, "Star", star, Glossy(Palette::Lemon, 0.85f), body,
                   {{0.0f, 0.05f, 0.0f}, {-12.0f, 0.0f, 0.0f}, glm::vec3(1.0f)});
}

void Heart(fe::World& world, fe::Transform* body) {
    auto heart = Puffy(
        [](float a) {
            // The classic heart curve, centred on its middle.
            float s = std::sin(a), c = std::cos(a);
            // The added 2 lifts the curve so that it runs from about -15 to 14 in y and the origin
            // falls near its middle, the point Puffy shrinks towards. Scaled by 0.0032 its lowest
            // point is 0.048 down, so the part is raised by 0.052.
            glm::vec2 p{16.0f * s * s * s, 13.0f * c - 5.0f * std::cos(2.0f * a) - 2.0f * std::cos(3.0f * a) -
                                               std::cos(4.0f * a) + 2.0f};
            return p * 0.0032f;
        },
        0.017f);
    ModelKit::Part(world, "Heart", heart, Glossy({1.0f, 0.56f, 0.69f}, 0.85f), body,
                   {{0.0f, 0.052f, 0.0f}, {-12.0f, 0.0f, 0.0f}, glm::vec3(1.0f)});
}

void Macaron(fe::World& world, fe::Transform* body) {
    std::vector<glm::vec2> shell{{0.0f, 0.0f},    {0.036f, 0.0f},   {0.042f, 0.006f},
                                 {0.04f, 0.014f}, {0.026f, 0.022f}, {0.0f, 0.025f}};
    auto mesh = fe::MeshFactory::Lathe(shell, {.segments = 48, .hardEdgeDegrees = 70.0f, .radiusScale = {}});
    auto lilac = Glossy(Palette::Lavender, 0.45f);
    // Leaning back a little, so its two shells and the filling between them show.
    fe::GameObject* turned = world.CreateObject("Macaron", body);
    // The lean and lift belong to this parent, so the shells and filling can be placed along a
    // plain y axis and still tilt as one.
    turned->transform()->SetLocalPosition({0.0f, 0.03f, 0.0f});
    turned->transform()->SetLocalEulerAngles({28.0f, 0.0f, 0.0f});
    ModelKit::Part(world, "Top", mesh, lilac, turned->transform(), {{0.0f, 0.007f, 0.0f}});
    // The same shell turned upside down, so the flat sides face each other across the filling.
    ModelKit::Part(world, "Bottom", mesh, lilac, turned->transform(),
                   {{0.0f, -0.007f, 0.0f}, {180.0f, 0.0f, 0.0f}, glm::vec3(1.0f)});
    ModelKit::Part(world, "Filling", fe::MeshFactory::Cylinder(0.037f, 0.012f, 48),
                   Glossy(Palette::Cream, 0.6f), turned->transform());
}

} // namespace

// Names are matched exactly, case included. The strawberry has no test of its own, so its name
// arrives through the last branch with the unknown ones.
void Toppings::Build(fe::World& world, fe::Transform* body, const std::string& name) {
    if (name == "StickerCherry")
        Cherry(world, body);
    else if (name == "StickerStar")
        Star(world, body);
    else if (name == "StickerHeart")
        Heart(world, body);
    else if (name == "StickerMacaron")
        Macaron(world, body);
    else
        Strawberry(world, body);
}

bool Toppings::Knows(const std::string& name) {
    for (const char* known :
         {"StickerStrawberry", "StickerCherry", "StickerStar", "StickerHeart", "StickerMacaron"})
        if (name == known) return true;
    return false;
}

float Toppings::Height(const std::string& name) {
    if (name == "StickerCherry") return 0.12f;
    if (name == "StickerMacaron") return 0.09f;
    return 0.105f;
}

} // namespace frostova
