#pragma once
// The sheet of cream that runs down a cake from where its mould held it: a surface lying a little off
// the sponge along the cake's flow path, out over the top and down the sides, ending in uneven drips
// with a rounded bead at their front. One value drives it: at progress 0 it is gathered at the path's
// start (hidden under the mould's cream), at 1 every drip has run its full length. The texture stays
// put on the cake while the sheet runs; only a pan moves it.

#include "engine/render/Mesh.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace frostova {

class FlowSheet {
public:
    struct Options {
        float thickness = 0.03f; // off the sponge; a layer poured later lies over an earlier one
        float dripScale = 1.0f;  // how far down the sides the drips run, 1 the longest
        std::uint32_t seed = 1;  // the drip pattern
        int columns = 72;
        int rows = 36; // along the path, behind the rounded front
    };

    FlowSheet(std::vector<glm::vec2> path, const Options& options);

    // The sheet at progress 0; a renderer deforms it every frame.
    std::shared_ptr<fe::Mesh> BindMesh() const { return mesh_; }
    void SetProgress(float progress);
    float Progress() const { return progress_; }
    // Moves the vertices of the bind mesh to the current progress.
    void Deform(std::span<fe::Vertex> vertices) const;

    // How far along the path the drip at this angle ends (at progress 1), and the path's length.
    float DripLength(float angle) const;
    float PathLength() const { return lengths_.back(); }
    // A point of the sheet's surface: `along` the path at `angle` (radians), as it lies when run out.
    glm::vec3 SurfacePoint(float angle, float along) const;

private:
    struct Column {
        float angle, cosA, sinA;
        float length; // of its drip, along the path
        float speed;  // fronts run unevenly: some arrive before others
    };

    void Sample(float s, glm::vec2& point, glm::vec2& normal) const;
    float Offset(float behindFront) const;
    float DripFraction(float angle) const;
    void BuildMesh();

    std::vector<glm::vec2> path_;
    std::vector<float> lengths_;
    Options options_;
    std::vector<Column> columns_;
    std::vector<float> frontRows_; // fixed distances behind the front, for a round bead
    struct Drip {
        float angle, halfWidth, reach;
    };
    std::vector<Drip> drips_;
    float base_ = 0.15f;
    float capLength_ = 0.0f;
    float progress_ = 0.0f;
    std::shared_ptr<fe::Mesh> mesh_;
};

} // namespace frostova
