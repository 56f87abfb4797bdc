#include "game/content/models/effects/EffectMeshes.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace frostova {

namespace {

// The classic heart curve, counter-clockwise, scaled to one unit across and centred on its middle.
std::vector<glm::vec2> HeartOutline(int points) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < points; ++i) {
        float t = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(points);
        float s = std::sin(t);
        outline.push_back({-16.0f * s * s * s, // from the notch over the left lobe: counter-clockwise
                           13.0f * std::cos(t) - 5.0f * std::cos(2.0f * t) - 2.0f * std::cos(3.0f * t) -
                               std::cos(4.0f * t)});
    }
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (glm::vec2 p : outline)
        lo = glm::min(lo, p), hi = glm::max(hi, p);
    float scale = 1.0f / std::max(hi.x - lo.x, hi.y - lo.y);
    for (glm::vec2& p : outline)
        p = (p - (lo + hi) * 0.5f) * scale;
    return outline;
}

// Five round-tipped points, counter-clockwise from the top, one unit across.
std::vector<glm::vec2> StarOutline(int points) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < points; ++i) {
        float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(points);
        float tip = std::pow(0.5f + 0.5f * std::cos(5.0f * a), 2.2f); // 1 at a point, 0 between
        float radius = 0.5f * (0.52f + 0.48f * tip);
        outline.push_back({-radius * std::sin(a), radius * std::cos(a)});
    }
    return outline;
}

// The outline pushed out a little, so that its edges cross the curve it samples instead of cutting
// inside it: a coarse outline then covers as much as a fine one.
std::vector<glm::vec2> Widened(std::vector<glm::vec2> outline) {
    glm::vec2 centre(0.0f);
    for (glm::vec2 p : outline)
        centre += p / static_cast<float>(outline.size());
    float out = 1.0f / std::cos(glm::pi<float>() / static_cast<float>(outline.size()));
    for (glm::vec2& p : outline)
        p = centre + (p - centre) * out;
    return outline;
}

// Each point moved halfway to the middle of its neighbours: corners and notches round off.
std::vector<glm::vec2> Smoothed(std::vector<glm::vec2> points, int passes) {
    const std::size_t n = points.size();
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<glm::vec2> next(n);
        for (std::size_t i = 0; i < n; ++i)
            next[i] = 0.5f * points[i] + 0.25f * (points[(i + n - 1) % n] + points[(i + 1) % n]);
        points = std::move(next);
    }
    return points;
}

// A pillow over an outline that is star-shaped from its points' mean: rings drawn in towards it rising like a
// quarter circle, front and back, joined at the rim so its normals turn smoothly round the edge. The rings
// round off further in, so a notch or a point of the outline does not run as a crease over the whole face.
std::shared_ptr<fe::Mesh> Pillow(const std::vector<glm::vec2>& outline, float depth, int rings) {
    const auto n = static_cast<std::uint32_t>(outline.size());
    // Smoothing keeps the points' mean where it is, so every ring closes in on the same middle.
    glm::vec2 centre(0.0f);
    for (glm::vec2 p : outline)
        centre += p / static_cast<float>(n);
    std::vector<fe::Vertex> vertices;
    auto add = [&](glm::vec2 p, float z) {
        fe::Vertex v;
        v.position = {p, z};
        v.uv = p + 0.5f;
        vertices.push_back(v);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    };
    for (glm::vec2 p : outline) // the rim, shared by both sides
        add(p, 0.0f);
    std::vector<std::uint32_t> indices;
    auto tri = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, bool front) {
        indices.insert(indices.end(), {a, front ? b : c, front ? c : b});
    };
    for (bool front : {true, false}) {
        float side = front ? 1.0f : -1.0f;
        std::uint32_t outer = 0; // first vertex of the ring outside the current one
        std::vector<glm::vec2> shape = outline;
        for (int k = 1; k < rings; ++k) {
            float angle = glm::half_pi<float>() * static_cast<float>(k) / static_cast<float>(rings);
            auto ring = static_cast<std::uint32_t>(vertices.size());
            shape = Smoothed(std::move(shape), 2 * k * k); // gently at the rim, more and more inside
            for (glm::vec2 p : shape)
                add(centre + (p - centre) * std::cos(angle), side * depth * std::sin(angle));
            for (std::uint32_t i = 0; i < n; ++i) {
                std::uint32_t j = (i + 1) % n;
                tri(outer + i, outer + j, ring + j, front);
                tri(outer + i, ring + j, ring + i, front);
            }
            outer = ring;
        }
        std::uint32_t top = add(centre, side * depth);
        for (std::uint32_t i = 0; i < n; ++i)
            tri(outer + i, outer + (i + 1) % n, top, front);
    }
    auto mesh = std::make_shared<fe::Mesh>(std::move(vertices), std::move(indices));
    mesh->RecalculateNormals();
    return mesh;
}

} // namespace

std::shared_ptr<fe::Mesh> EffectMeshes::Heart(bool coarse) {
    auto mesh = coarse ? Pillow(Widened(HeartOutline(24)), 0.2f, 3) : Pillow(HeartOutline(32), 0.2f, 4);
    mesh->name = "PuffyHeart";
    return mesh;
}

std::shared_ptr<fe::Mesh> EffectMeshes::Star(bool coarse) {
    auto mesh = coarse ? Pillow(Widened(StarOutline(30)), 0.16f, 3) : Pillow(StarOutline(50), 0.16f, 5);
    mesh->name = "PuffyStar";
    return mesh;
}

// A round brilliant cut reduced to eight sides: a flat table, a crown of triangular facets down to
// the girdle and a pavilion coming to a point. Every facet has its own flat normal.
std::shared_ptr<fe::Mesh> EffectMeshes::Gem() {
    constexpr int kSides = 8;
    constexpr float kGirdle = 0.5f, kTable = 0.28f, kCrown = 0.2f, kPavilion = -0.42f;
    auto ring = [](float radius, float y, float turn) {
        std::vector<glm::vec3> points;
        for (int i = 0; i < kSides; ++i) {
            float a = glm::two_pi<float>() * (static_cast<float>(i) + turn) / kSides;
            points.push_back({radius * std::cos(a), y, radius * std::sin(a)});
        }
        return points;
    };
    std::vector<glm::vec3> girdle = ring(kGirdle, 0.0f, 0.0f), table = ring(kTable, kCrown, 0.5f);
    glm::vec3 tableCentre(0.0f, kCrown, 0.0f), culet(0.0f, kPavilion, 0.0f), middle(0.0f, 0.0f, 0.0f);
    std::vector<fe::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    auto facet = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        if (glm::dot(normal, (a + b + c) / 3.0f - middle) < 0.0f) std::swap(b, c), normal = -normal;
        for (glm::vec3 p : {a, b, c}) {
            fe::Vertex v;
            v.position = p;
            v.normal = normal;
            v.uv = glm::vec2(p.x, p.z) + 0.5f;
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(v);
        }
    };
    for (int i = 0; i < kSides; ++i) {
        int j = (i + 1) % kSides;
        facet(tableCentre, table[i], table[j]);
        facet(girdle[i], girdle[j], table[i]);
        facet(table[i], girdle[j], table[j]);
        facet(girdle[i], girdle[j], culet);
    }
    auto mesh = std::make_shared<fe::Mesh>(std::move(vertices), std::move(indices));
    mesh->name = "Gem";
    return mesh;
}

} // namespace frostova
