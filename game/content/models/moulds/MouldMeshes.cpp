/*
 * Generates the meshes and materials of a cream mould, mostly by revolving outlines of (radius,
 * height) points about the y axis. Layers and drips are built y up like the rest, then turned as a
 * last step so that their height runs along z. Mesh methods build a new mesh on each call, while
 * each material is made once and shared by its users.
 */
#include "game/content/models/moulds/MouldMeshes.h"

#include "game/content/models/ModelKit.h"
#include "game/content/models/Palette.h"

#include "engine/core/Random.h"
#include "engine/render/MeshFactory.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace frostova {

namespace {

// Built y up, turned so that y becomes the holder's z.
std::shared_ptr<fe::Mesh> ZUp(const fe::Mesh& yUp) {
    auto mesh = std::make_shared<fe::Mesh>();
    // A quarter turn about x sends (x, y, z) to (x, -z, y). Being a pure rotation, it keeps the
    // triangles' winding, which swapping two axes would flip.
    mesh->Append(yUp, glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), glm::vec3(1, 0, 0)));
    return mesh;
}

// One drop as it hangs once the mould has lifted, as (radius, height) from its bottom up: a round bead,
// a neck and a lip where it clings to the rim at height 0.
std::vector<glm::vec2> DripProfile(float length, float width) {
    // The bead's centre sits one bead radius above the tip, so the drop is exactly `length` long:
    // length 0.1 and width 1 give a radius of 0.022, a centre at -0.078 and a tip at -0.1.
    const float bead = 0.022f * width;
    const float beadCentre = -length + bead;
    std::vector<glm::vec2> profile;
    const int steps = 8;
    for (int k = 0; k <= steps; ++k) {
        // The arc runs from straight down to 40 degrees above the bead's middle, stopping short of
        // the top so that the outline can run on into the neck.
        float a = glm::radians(-90.0f + 130.0f * static_cast<float>(k) / static_cast<float>(steps));
        profile.push_back({bead * std::cos(a), beadCentre + bead * std::sin(a)});
    }
    const float lip = -0.012f;
    // The neck lies halfway between the bead's last point and the lip. Heights must keep rising
    // here, so a drop needs enough length for its width; the ranges used by Drips leave that room.
    profile.push_back({0.62f * bead, (profile.back().y + lip) * 0.5f});
    profile.push_back({0.026f * width, lip});
    profile.push_back({0.033f * width, -0.003f});
    profile.push_back({0.028f * width, 0.004f});
    profile.push_back({0.0f, 0.006f});
    // The cosine of -90 degrees is not exactly 0 in floating point, so the tip is pinned to the
    // axis to close the drop.
    profile.front().x = 0.0f;
    return profile;
}

} // namespace

std::shared_ptr<fe::Mesh> MouldMeshes::Glass(float bottomRadius, float height) {
    float top = bottomRadius * 1.08f + 0.02f;
    // The middle point is the average of the ends, so the wall is straight; no point touches the
    // axis, which leaves both ends open.
    std::vector<glm::vec2> profile{
        {bottomRadius, 0.0f}, {(bottomRadius + top) * 0.5f, height * 0.5f}, {top, height}};
    constexpr float kFlutes = 16.0f;
    return fe::MeshFactory::Lathe(profile,
                                  {.segments = 128, .hardEdgeDegrees = 80.0f, .radiusScale = [](float a) {
                                       // A whole number of flutes makes the wave meet itself after
                                       // a full turn. With 128 segments each flute gets 8, enough
                                       // to keep it round; a higher count needs more segments.
                                       return 1.0f + 0.035f * std::cos(kFlutes * a);
                                   }});
}

std::shared_ptr<fe::Mesh> MouldMeshes::GlassRim(float radius) {
    return fe::MeshFactory::Torus(radius, 0.025f, 96, 10);
}

std::shared_ptr<fe::Mesh> MouldMeshes::PipingBag() {
    // From the nozzle's collar up, swelling and gathered at the top.
    std::vector<glm::vec2> profile{{0.0f, 0.0f},  {0.1f, 0.02f},  {0.16f, 0.12f}, {0.2f, 0.26f},
                                   {0.2f, 0.36f}, {0.16f, 0.44f}, {0.08f, 0.5f},  {0.0f, 0.52f}};
    return fe::MeshFactory::Lathe(profile, {.segments = 48, .hardEdgeDegrees = 80.0f, .radiusScale = {}});
}

std::shared_ptr<fe::Mesh> MouldMeshes::Nozzle() {
    // A star tip pointing down: narrow at its mouth, fluted round.
    std::vector<glm::vec2> profile{{0.035f, -0.2f}, {0.06f, -0.12f}, {0.1f, 0.0f}, {0.12f, 0.02f}};
    return fe::MeshFactory::Lathe(profile,
                                  {.segments = 64, .hardEdgeDegrees = 80.0f, .radiusScale = [](float a) {
                                       return 1.0f + 0.12f * std::cos(8.0f * a);
                                   }});
}

std::shared_ptr<fe::Mesh> MouldMeshes::Stream(float length) {
    // The tip reaches 0.04 below `length` to close the lower end in a point, while the top stays
    // open at the origin.
    std::vector<glm::vec2> profile{
        {0.0f, -length - 0.04f}, {0.05f, -length}, {0.042f, -length * 0.5f}, {0.036f, 0.0f}};
    return fe::MeshFactory::Lathe(profile, {.segments = 24, .hardEdgeDegrees = 80.0f, .radiusScale = {}});
}

std::shared_ptr<fe::Mesh> MouldMeshes::Layer(float innerRadius, float outerRadius, float height, float sink,
                                             bool roundTop) {
    std::vector<glm::vec2> profile;
    // Capping the rounding at 0.4 of the height keeps it from eating through a thin layer: a
    // height of 0.05 rounds by 0.02, one of 0.2 by the full 0.04.
    float round = roundTop ? std::min(0.04f, height * 0.4f) : 0.0f;
    profile.push_back({innerRadius, -sink});
    profile.push_back({outerRadius, -sink});
    profile.push_back({outerRadius, height - round});
    // This point lies near the middle of a quarter circle, where the inset is about 0.29 of the
    // radius, so two short slopes pass for a round edge.
    if (roundTop) profile.push_back({outerRadius - round * 0.3f, height - round * 0.3f});
    profile.push_back({outerRadius - round, height});
    profile.push_back({innerRadius, height});
    auto yUp = fe::MeshFactory::Lathe(profile, {.segments = 72, .hardEdgeDegrees = 60.0f, .radiusScale = {}});
    return ZUp(*yUp);
}

std::shared_ptr<fe::Mesh> MouldMeshes::Drips(float radius, int count, unsigned seed) {
    fe::RandomGenerator rng(seed);
    fe::Mesh drips;
    // Drawn stretched, as they first hang between the rim and the cake: the holder shrinks to its end
    // scale as the mould lifts, and there each strand is a round drop.
    const float stretch = 1.0f / DripEndScale;
    for (int i = 0; i < count; ++i) {
        // Each drip stays within the middle 60% of its own slot, so neighbours never meet at the
        // same angle: with 10 drips the slots are 36 degrees and the gaps at least 14.4.
        float a = glm::two_pi<float>() * (static_cast<float>(i) + rng.Range(0.2f, 0.8f)) /
                  static_cast<float>(count);
        auto profile = DripProfile(rng.Range(0.07f, 0.11f), rng.Range(0.9f, 1.25f));
        // Only heights are stretched. A drop 0.1 long is drawn 1 long, and the holder's end scale
        // of 0.1 brings it back to 0.1 with its bead round again.
        for (glm::vec2& point : profile)
            point.y *= stretch;
        auto drop =
            fe::MeshFactory::Lathe(profile, {.segments = 16, .hardEdgeDegrees = 90.0f, .radiusScale = {}});
        // The shift has no height, so the lips stay at the origin's level and keep to the rim
        // while the holder scales.
        drips.Append(*drop,
                     glm::translate(glm::mat4(1.0f), {radius * std::cos(a), 0.0f, radius * std::sin(a)}));
    }
    drips.RecalculateNormals();
    return ZUp(drips);
}

std::shared_ptr<fe::Material> MouldMeshes::GlassMaterial() {
    // Built on the first call and then shared, so changing the returned material changes every
    // glass that uses it.
    static const auto material = [] {
        auto m = fe::Material::Create("glass", "MouldGlass");
        m->SetColor({0.9f, 0.95f, 1.0f, 0.14f});
        m->SetColor("_EdgeColor", {1.0f, 1.0f, 1.0f, 0.8f});
        return m;
    }();
    return material;
}

std::shared_ptr<fe::Material> MouldMeshes::BagMaterial() {
    static const auto material = [] {
        auto m = ModelKit::Pastel(Palette::PipingBag, 0.55f);
        // A faint glow of 12% of the bag's own colour lifts its shaded side without shifting the
        // hue.
        m->SetColor("_EmissionColor", glm::vec4(Palette::PipingBag * 0.12f, 0.0f));
        return m;
    }();
    return material;
}

std::shared_ptr<fe::Material> MouldMeshes::NozzleMaterial() {
    static const auto material = [] {
        auto m = ModelKit::Pastel(Palette::Nozzle, 0.95f);
        m->SetColor("_RimColor", {1.0f, 1.0f, 1.0f, 0.7f});
        return m;
    }();
    return material;
}

} // namespace frostova
