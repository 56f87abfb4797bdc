/*
 * Generates meshes from a few dimensions, with normals and UVs. Round solids are a 2D profile of
 * (radius, height) points that Lathe spins about the Y axis, after BuildRings has decided where
 * the profile is smooth or creased. Disc, Box and Extrude fill their vertex and index arrays
 * directly, with Extrude using Triangulate for its caps. Triangles wind counter-clockwise seen
 * from outside, provided a lathe profile runs upward along its outer side and an outline is
 * counter-clockwise. Building the Mesh checks the indices and computes the bounds.
 */
#include "engine/render/MeshFactory.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fe {

namespace {

constexpr float kTau = glm::two_pi<float>();

std::shared_ptr<Mesh> Finish(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
                             const char* name) {
    auto mesh = std::make_shared<Mesh>(std::move(vertices), std::move(indices));
    mesh->name = name;
    return mesh;
}

// One ring of a lathe: a profile point with the profile tangent used for its normal.
struct LatheRing {
    glm::vec2 point;
    glm::vec2 tangent;
    float v;
    // False on the first copy of a creased point and on the last ring, where no strip of triangles
    // follows.
    bool connectsToNext;
};

// Turns each profile point into one ring, or two at a crease. A turn sharper than hardEdgeDegrees
// gets two rings at the same place, one with the incoming and one with the outgoing tangent, so
// lighting breaks there. A capped cylinder has two right-angled corners, so its 4 points become 1
// + 2 + 2 + 1 = 6 rings.
std::vector<LatheRing> BuildRings(const std::vector<glm::vec2>& profile, float hardEdgeDegrees) {
    std::vector<float> lengths{0.0f};
    for (std::size_t i = 1; i < profile.size(); ++i)
        lengths.push_back(lengths.back() + glm::length(profile[i] - profile[i - 1]));
    float total = std::max(lengths.back(), 1e-6f);
    float hardCos = std::cos(glm::radians(hardEdgeDegrees));

    std::vector<LatheRing> rings;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        float v = lengths[i] / total;
        bool hasIn = i > 0, hasOut = i + 1 < profile.size();
        glm::vec2 in = hasIn ? glm::normalize(profile[i] - profile[i - 1]) : glm::vec2(0);
        glm::vec2 out = hasOut ? glm::normalize(profile[i + 1] - profile[i]) : glm::vec2(0);
        // The dot product is the cosine of the turn: 0 for a right angle, which is below cos(30) =
        // 0.866 and splits. At 180 degrees the limit is -1, so in effect no turn counts as hard.
        if (hasIn && hasOut && glm::dot(in, out) < hardCos) {
            rings.push_back({profile[i], in, v, false});
            rings.push_back({profile[i], out, v, true});
        } else {
            glm::vec2 t = hasIn && hasOut ? in + out : (hasIn ? in : out);
            if (glm::length(t) < 1e-6f) t = out;
            rings.push_back({profile[i], glm::normalize(t), v, hasOut});
        }
    }
    return rings;
}

} // namespace

// Sweeps the rings through a full turn, vertices first, then strips between neighbouring rings.
// radiusScale multiplies the radius by a factor for the angle; without one the factor is 1.
std::shared_ptr<Mesh> MeshFactory::Lathe(const std::vector<glm::vec2>& profile, const LatheOptions& options) {
    if (profile.size() < 2) throw std::invalid_argument("a lathe profile needs at least two points");
    int segments = std::max(options.segments, 3);
    auto scale = [&](float a) { return options.radiusScale ? options.radiusScale(a) : 1.0f; };
    auto rings = BuildRings(profile, options.hardEdgeDegrees);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    const float da = 1e-3f;
    for (auto& ring : rings) {
        // The tangent turned a quarter clockwise: going up, (0, 1) gives (1, 0), away from the
        // axis.
        glm::vec2 n2 = glm::normalize(glm::vec2(ring.tangent.y, -ring.tangent.x));
        // The last column repeats the first position so that U can reach 1 at the seam; 8 segments
        // give 9 vertices per ring.
        for (int j = 0; j <= segments; ++j) {
            float a = kTau * static_cast<float>(j) / static_cast<float>(segments);
            float m = scale(a);
            float dm = (scale(a + da) - scale(a - da)) / (2.0f * da);
            float c = std::cos(a), s = std::sin(a);
            float r = ring.point.x;
            Vertex v;
            v.position = {r * m * c, ring.point.y, r * m * s};
            glm::vec3 plain{n2.x * c, n2.y, n2.x * s};
            glm::vec3 dAngle{r * (dm * c - m * s), 0.0f, r * (dm * s + m * c)};
            glm::vec3 dProfile{ring.tangent.x * m * c, ring.tangent.y, ring.tangent.x * m * s};
            glm::vec3 n = glm::cross(dAngle, dProfile);
            // On the axis dAngle vanishes and the cross product has no direction, so the unscaled
            // normal is used.
            if (glm::length(n) < 1e-8f || !options.radiusScale) {
                n = plain;
            } else {
                n = glm::normalize(n);
                // The cross product's sign depends on the operand order, so the plain normal
                // decides which side is outward.
                if (glm::dot(n, plain) < 0.0f) n = -n;
            }
            v.normal = n;
            v.uv = {static_cast<float>(j) / static_cast<float>(segments), ring.v};
            vertices.push_back(v);
        }
    }
    auto stride = static_cast<std::uint32_t>(segments + 1);
    for (std::size_t k = 0; k + 1 < rings.size(); ++k) {
        // Skips the gap between the two copies of a crease, which would be a band without area.
        if (!rings[k].connectsToNext) continue;
        auto a0 = static_cast<std::uint32_t>(k) * stride, b0 = a0 + stride;
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
            std::uint32_t a = a0 + j, b = b0 + j;
            indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    return Finish(std::move(vertices), std::move(indices), "Lathe");
}

// Runs a half circle from the bottom pole to the top. With radius 1 and 2 rings the profile is (0,
// -1), (1, 0), (0, 1).
std::shared_ptr<Mesh> MeshFactory::Sphere(float radius, int segments, int rings) {
    std::vector<glm::vec2> profile;
    rings = std::max(rings, 2);
    for (int i = 0; i <= rings; ++i) {
        float phi = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({radius * std::sin(phi), -radius * std::cos(phi)});
    }
    // sin(pi) in floats is not exactly 0, so the poles are set on the axis explicitly.
    profile.front().x = profile.back().x = 0.0f;
    auto mesh = Lathe(profile, {.segments = segments, .hardEdgeDegrees = 180.0f, .radiusScale = {}});
    mesh->name = "Sphere";
    return mesh;
}

// A quarter circle from the equator up to the pole, with the flat side at y = 0. When closed, a
// leading centre point adds the base disc, whose corner with the dome exceeds 60 degrees, so the
// rim stays sharp.
std::shared_ptr<Mesh> MeshFactory::Hemisphere(float radius, int segments, int rings, bool closed) {
    std::vector<glm::vec2> profile;
    if (closed) profile.push_back({0.0f, 0.0f});
    rings = std::max(rings, 1);
    for (int i = 0; i <= rings; ++i) {
        float phi = glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({radius * std::cos(phi), radius * std::sin(phi)});
    }
    profile.back().x = 0.0f;
    auto mesh = Lathe(profile, {.segments = segments, .hardEdgeDegrees = 60.0f, .radiusScale = {}});
    mesh->name = "Hemisphere";
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Cylinder(float radius, float height, int segments, bool capped) {
    return Cone(radius, radius, height, {.segments = segments, .closed = capped});
}

std::shared_ptr<Mesh> MeshFactory::Cone(float bottomRadius, float topRadius, float height,
                                        const ConeOptions& options) {
    float h = height * 0.5f;
    std::vector<glm::vec2> profile;
    if (options.closed) profile.push_back({0.0f, -h});
    profile.push_back({bottomRadius, -h});
    profile.push_back({topRadius, h});
    // A pointed cone already ends on the axis and needs no top cap.
    if (options.closed && topRadius > 0.0f) profile.push_back({0.0f, h});
    LatheOptions lathe{.segments = options.segments, .hardEdgeDegrees = 30.0f, .radiusScale = {}};
    if (options.flutes > 0) {
        int flutes = options.flutes;
        float depth = options.fluteDepth;
        lathe.radiusScale = [flutes, depth](float a) {
            // Swings between 1 and 1 - depth, flutes times per turn: with depth 0.2 the factor is
            // 1 at angle 0 and 0.8 in the middle of a groove.
            return 1.0f - depth * 0.5f * (1.0f - std::cos(static_cast<float>(flutes) * a));
        };
        // At least 8 segments per flute, or the grooves would be sampled too coarsely; 12 flutes
        // need 96.
        lathe.segments = std::max(options.segments, flutes * 8);
    }
    auto mesh = Lathe(profile, lathe);
    mesh->name = topRadius == bottomRadius ? "Cylinder" : "Cone";
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Capsule(float radius, float height, int segments, int rings) {
    // Half of the straight part, since height includes both caps: height 2 and radius 0.5 leave
    // 0.5, and the poles land at y = -1 and 1.
    float half = std::max(height * 0.5f - radius, 0.0f);
    std::vector<glm::vec2> profile;
    rings = std::max(rings, 2);
    for (int i = 0; i <= rings; ++i) { // bottom cap, pole to equator
        float phi = glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({radius * std::sin(phi), -half - radius * std::cos(phi)});
    }
    for (int i = 0; i <= rings; ++i) { // top cap, equator to pole
        float phi = glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({radius * std::cos(phi), half + radius * std::sin(phi)});
    }
    profile.front().x = profile.back().x = 0.0f;
    auto mesh = Lathe(profile, {.segments = segments, .hardEdgeDegrees = 180.0f, .radiusScale = {}});
    mesh->name = "Capsule";
    return mesh;
}

std::shared_ptr<Mesh> MeshFactory::Torus(float majorRadius, float minorRadius, int segments, int sides) {
    std::vector<glm::vec2> profile;
    sides = std::max(sides, 3);
    for (int i = 0; i <= sides; ++i) { // from the inner bottom, around the outside, back to the start
        float t = kTau * static_cast<float>(i) / static_cast<float>(sides) - glm::half_pi<float>();
        profile.push_back({majorRadius + minorRadius * std::cos(t), minorRadius * std::sin(t)});
    }
    auto mesh = Lathe(profile, {.segments = segments, .hardEdgeDegrees = 180.0f, .radiusScale = {}});
    // The profile closes on itself: make the seam's first and last ring share one normal.
    auto& vs = mesh->MutableVertices();
    auto stride = static_cast<std::size_t>(segments + 1);
    for (std::size_t j = 0; j < stride; ++j) {
        // The first ring knew only its outgoing tangent and the last only its incoming one;
        // averaging hides the seam. The rings stay separate because their V is 0 and 1.
        glm::vec3 n = glm::normalize(vs[j].normal + vs[vs.size() - stride + j].normal);
        vs[j].normal = vs[vs.size() - stride + j].normal = n;
    }
    mesh->MarkChanged();
    mesh->name = "Torus";
    return mesh;
}

// Flat ring in the XZ plane facing up, with outer and inner vertices alternating. An innerRadius
// of 0 puts the inner ones at the centre and leaves one triangle of each pair without area.
std::shared_ptr<Mesh> MeshFactory::Disc(float radius, int segments, float innerRadius) {
    segments = std::max(segments, 3);
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    auto planar = [&](glm::vec3 p) {
        Vertex v;
        v.position = p;
        v.normal = {0, 1, 0};
        v.uv = {0.5f + p.x / (2.0f * radius), 0.5f - p.z / (2.0f * radius)};
        return v;
    };
    for (int j = 0; j <= segments; ++j) {
        float a = kTau * static_cast<float>(j) / static_cast<float>(segments);
        vertices.push_back(planar({radius * std::cos(a), 0.0f, radius * std::sin(a)}));
        vertices.push_back(planar({innerRadius * std::cos(a), 0.0f, innerRadius * std::sin(a)}));
    }
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
        std::uint32_t o = 2 * j, i = o + 1;
        indices.insert(indices.end(), {o, i, o + 2, o + 2, i, i + 2});
    }
    return Finish(std::move(vertices), std::move(indices), "Disc");
}

// Four vertices per face, 24 in total, because a corner shared between three faces would need
// three normals.
std::shared_ptr<Mesh> MeshFactory::Box(const glm::vec3& size) {
    glm::vec3 h = size * 0.5f;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Each face: its normal and two in-plane axes (u right, v up as seen from outside).
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (auto& f : faces) {
        auto base = static_cast<std::uint32_t>(vertices.size());
        for (int k = 0; k < 4; ++k) {
            float su = (k == 1 || k == 2) ? 1.0f : -1.0f;
            float sv = k >= 2 ? 1.0f : -1.0f;
            Vertex v;
            // Builds a corner of the cube from -1 to 1, then scales per axis; size (2, 4, 6) puts
            // the first at (1, -2, 3).
            v.position = (f[0] + f[1] * su + f[2] * sv) * h;
            v.normal = f[0];
            v.uv = {su * 0.5f + 0.5f, sv * 0.5f + 0.5f};
            vertices.push_back(v);
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return Finish(std::move(vertices), std::move(indices), "Box");
}

// Ear clipping: repeatedly cuts off a convex corner whose triangle contains no other remaining
// point, until three points are left. The outline must be simple and counter-clockwise; a full run
// over n points gives n - 2 triangles, as indices into polygon. With fewer than three points the
// result is empty.
std::vector<std::uint32_t> MeshFactory::Triangulate(const std::vector<glm::vec2>& polygon) {
    std::vector<std::uint32_t> result;
    std::vector<std::uint32_t> remaining(polygon.size());
    for (std::uint32_t i = 0; i < remaining.size(); ++i)
        remaining[i] = i;
    auto cross = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    auto inside = [&](glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        // Points on an edge count as inside, so an ear touching another corner is refused.
        return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
    };
    std::size_t guard = 0;
    while (remaining.size() > 3 && guard++ < polygon.size() * polygon.size()) {
        bool clipped = false;
        for (std::size_t i = 0; i < remaining.size(); ++i) {
            std::uint32_t ia = remaining[(i + remaining.size() - 1) % remaining.size()];
            std::uint32_t ib = remaining[i];
            std::uint32_t ic = remaining[(i + 1) % remaining.size()];
            glm::vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            if (cross(a, b, c) <= 0) continue; // reflex or degenerate corner
            bool ear = true;
            for (auto k : remaining)
                if (k != ia && k != ib && k != ic && inside(polygon[k], a, b, c)) {
                    ear = false;
                    break;
                }
            if (!ear) continue;
            result.insert(result.end(), {ia, ib, ic});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break; // not simple or not counter-clockwise: keep what we have
    }
    // Skipped when clipping stopped early, as more than three points are then left.
    if (remaining.size() == 3) result.insert(result.end(), {remaining[0], remaining[1], remaining[2]});
    return result;
}

// Centres the shape on z = 0 and gives caps and walls separate vertices, so the rim stays sharp.
// The last point is joined to the first, so the outline need not repeat it.
std::shared_ptr<Mesh> MeshFactory::Extrude(const std::vector<glm::vec2>& outline, float depth, bool caps) {
    if (outline.size() < 3) throw std::invalid_argument("an extrusion outline needs at least three points");
    float h = depth * 0.5f;
    glm::vec2 lo = outline[0], hi = outline[0];
    for (auto p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    glm::vec2 extent = glm::max(hi - lo, glm::vec2(1e-6f));
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    if (caps) {
        auto tris = Triangulate(outline);
        for (int side = 0; side < 2; ++side) {
            float z = side == 0 ? h : -h;
            auto base = static_cast<std::uint32_t>(vertices.size());
            for (auto p : outline) {
                Vertex v;
                v.position = {p.x, p.y, z};
                v.normal = {0, 0, side == 0 ? 1.0f : -1.0f};
                glm::vec2 uv = (p - lo) / extent;
                // U is mirrored on the back so that a texture reads the right way round from
                // behind.
                v.uv = side == 0 ? uv : glm::vec2(1.0f - uv.x, uv.y);
                vertices.push_back(v);
            }
            for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
                // The back cap swaps two indices, since the same order seen from behind is
                // clockwise.
                if (side == 0)
                    indices.insert(indices.end(), {base + tris[t], base + tris[t + 1], base + tris[t + 2]});
                else
                    indices.insert(indices.end(), {base + tris[t], base + tris[t + 2], base + tris[t + 1]});
            }
        }
    }
    float perimeter = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i)
        perimeter += glm::length(outline[(i + 1) % outline.size()] - outline[i]);
    float run = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        glm::vec2 edge = b - a;
        float len = glm::length(edge);
        // Repeated points give no direction to normalise, so they add no wall.
        if (len < 1e-7f) continue;
        // The edge turned clockwise points out of a counter-clockwise outline: (1, 0) gives (0,
        // -1).
        glm::vec3 n = glm::normalize(glm::vec3(edge.y, -edge.x, 0.0f));
        auto base = static_cast<std::uint32_t>(vertices.size());
        // U follows the distance walked around the outline; a unit square gets 0.25 per side.
        float u0 = run / perimeter, u1 = (run + len) / perimeter;
        run += len;
        const glm::vec3 corners[4] = {{a, h}, {b, h}, {b, -h}, {a, -h}};
        const glm::vec2 uvs[4] = {{u0, 1}, {u1, 1}, {u1, 0}, {u0, 0}};
        for (int k = 0; k < 4; ++k) {
            Vertex v;
            v.position = corners[k];
            v.normal = n;
            v.uv = uvs[k];
            vertices.push_back(v);
        }
        indices.insert(indices.end(), {base, base + 3, base + 1, base + 1, base + 3, base + 2});
    }
    return Finish(std::move(vertices), std::move(indices), "Extrusion");
}

} // namespace fe
