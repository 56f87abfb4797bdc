#pragma once
// Procedural meshes for the content: primitives, surfaces of revolution (lathe) and extrusions, all
// with outward normals, counter-clockwise front faces and UVs in 0..1. Shapes are centred on the
// origin with +y up unless a profile or outline places them.

#include "engine/render/Mesh.h"

#include <functional>
#include <memory>
#include <vector>

namespace fe {

struct LatheOptions {
    int segments = 48;
    // Profile corners sharper than this get split normals (a hard edge); softer ones are smoothed.
    float hardEdgeDegrees = 50.0f;
    // Radius multiplier around the axis (angle in radians), e.g. flutes; empty means 1.
    std::function<float(float angle)> radiusScale;
};

struct ConeOptions {
    int segments = 48;
    bool closed = true;       // with bottom and top caps
    int flutes = 0;           // ridges around the side (a fluted mould)
    float fluteDepth = 0.08f; // radius fraction the grooves cut in
};

class MeshFactory {
public:
    static std::shared_ptr<Mesh> Box(const glm::vec3& size);
    static std::shared_ptr<Mesh> Sphere(float radius, int segments = 40, int rings = 24);
    // Dome over y = 0; `closed` adds the flat base.
    static std::shared_ptr<Mesh> Hemisphere(float radius, int segments = 40, int rings = 12,
                                            bool closed = true);
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 48, bool capped = true);
    // A frustum when topRadius > 0; a cone when it is 0.
    static std::shared_ptr<Mesh> Cone(float bottomRadius, float topRadius, float height,
                                      const ConeOptions& options = {});
    // Total height including both round ends, along y.
    static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 32, int rings = 8);
    // Ring around the y axis.
    static std::shared_ptr<Mesh> Torus(float majorRadius, float minorRadius, int segments = 48,
                                       int sides = 24);
    // Flat disc facing +y; innerRadius > 0 makes a ring.
    static std::shared_ptr<Mesh> Disc(float radius, int segments = 48, float innerRadius = 0.0f);
    // Revolves a profile of (radius, height) points around the y axis. List the points from the
    // bottom up (outer side on the right) for outward normals; radius 0 closes a pole.
    static std::shared_ptr<Mesh> Lathe(const std::vector<glm::vec2>& profile,
                                       const LatheOptions& options = {});
    // Extrudes a simple polygon (x, y points, counter-clockwise) along z, centred on z = 0.
    static std::shared_ptr<Mesh> Extrude(const std::vector<glm::vec2>& outline, float depth,
                                         bool caps = true);

    // Indices of a simple counter-clockwise polygon split into triangles (ear clipping).
    static std::vector<std::uint32_t> Triangulate(const std::vector<glm::vec2>& polygon);
};

} // namespace fe
