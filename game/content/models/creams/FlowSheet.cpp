#include "game/content/models/creams/FlowSheet.h"

#include "engine/core/Random.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace frostova {

namespace {

constexpr float kTau = glm::two_pi<float>();
// The bead at a drip's front: its rows sit at these distances behind the front.
const std::vector<float> kFrontRows{0.18f,  0.13f,  0.1f,  0.075f, 0.055f, 0.04f,
                                    0.028f, 0.018f, 0.01f, 0.004f, 0.0f};
constexpr float kBeadRise = 0.03f; // the front rounds up from the sponge over this distance

float Wrapped(float a) {
    a = std::fmod(a + glm::pi<float>(), kTau);
    if (a < 0.0f) a += kTau;
    return a - glm::pi<float>();
}

} // namespace

// The path needs at least two points, since Sample works on segments. The order of the random
// draws below is part of the pattern: adding or moving one changes the drips a given seed
// produces.
FlowSheet::FlowSheet(std::vector<glm::vec2> path, const Options& options)
    : path_(std::move(path)), options_(options), frontRows_(kFrontRows) {
    lengths_.push_back(0.0f);
    for (std::size_t i = 1; i < path_.size(); ++i)
        lengths_.push_back(lengths_.back() + glm::length(path_[i] - path_[i - 1]));

    // The top ends where the path turns steeply down; the drips run on from there.
    capLength_ = lengths_.back() * 0.5f;
    for (std::size_t i = 1; i < path_.size(); ++i) {
        glm::vec2 t = path_[i] - path_[i - 1];
        // A segment counts as steep once it falls more than about 44 degrees below level;
        // direction (1, -1) normalises to y = -0.707 and qualifies. If no segment does, the
        // halfway point set above stays.
        if (glm::length(t) > 1e-6f && glm::normalize(t).y < -0.7f) {
            capLength_ = lengths_[i - 1];
            break;
        }
    }

    fe::RandomGenerator rng(options_.seed);
    int count = 7 + rng.Range(0, 3);
    for (int k = 0; k < count; ++k) {
        // Each drip gets its own slot of the circle and stays within 0.15 to 0.85 of it, so
        // neighbouring centres are at least 0.3 of a slot apart.
        float angle = (static_cast<float>(k) + rng.Range(0.15f, 0.85f)) * kTau / static_cast<float>(count);
        drips_.push_back({angle, rng.Range(0.1f, 0.2f), rng.Range(0.35f, 0.85f)});
    }
    base_ = rng.Range(0.1f, 0.18f);
    float phase1 = rng.Range(0.0f, kTau), phase2 = rng.Range(0.0f, kTau);

    int n = std::max(options_.columns, 8);
    float usable = std::max(0.0f, lengths_.back() - capLength_ - 0.05f);
    for (int c = 0; c <= n; ++c) {
        float angle = kTau * static_cast<float>(c) / static_cast<float>(n);
        float length = capLength_ + usable * DripFraction(angle) * options_.dripScale;
        // Speed stays between 1 and 1.35. It must not drop below 1, or a column would stop short
        // at progress 1; at 1.35 a column is done at about 0.74. The whole-number frequencies make
        // the wave meet itself after a full turn.
        float speed =
            1.0f + 0.35f * (0.5f + 0.5f * std::sin(3.0f * angle + phase1) * std::cos(2.0f * angle + phase2));
        columns_.push_back({angle, std::cos(angle), std::sin(angle), length, speed});
    }
    // The last column repeats the first so the positions match, but keeps angle kTau so that u
    // ends at 1 instead of jumping back to 0.
    columns_.back() = columns_.front(); // the seam closes exactly
    columns_.back().angle = kTau;
    BuildMesh();
}

float FlowSheet::DripFraction(float angle) const {
    float f = base_;
    for (const Drip& d : drips_) {
        float x = Wrapped(angle - d.angle) / d.halfWidth;
        // Half an ellipse: the full reach at the centre, 0.8 of it at x = 0.6, none at the edge.
        // Taking the maximum lets overlapping drips merge without adding up.
        if (std::abs(x) < 1.0f) f = std::max(f, base_ + d.reach * std::sqrt(1.0f - x * x)); // a round tip
    }
    // A base of 0.18 with a reach of 0.85 would give 1.03, past the end of the usable length.
    return std::min(f, 0.95f);
}

// Repeats the length formula of the constructor, so the two must change together.
float FlowSheet::DripLength(float angle) const {
    float usable = std::max(0.0f, lengths_.back() - capLength_ - 0.05f);
    return capLength_ + usable * DripFraction(angle) * options_.dripScale;
}

void FlowSheet::Sample(float s, glm::vec2& point, glm::vec2& normal) const {
    s = std::clamp(s, 0.0f, lengths_.back());
    // Finds the segment by its end point: with lengths {0, 1, 3}, s = 2 gives i = 2 and f = 0.5.
    // At the full length the search runs off the end, and the clamp brings it back to the last
    // segment.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), s);
    std::size_t i =
        std::clamp<std::size_t>(static_cast<std::size_t>(it - lengths_.begin()), 1, path_.size() - 1);
    float span = lengths_[i] - lengths_[i - 1];
    float f = span > 1e-6f ? (s - lengths_[i - 1]) / span : 0.0f;
    point = path_[i - 1] + (path_[i] - path_[i - 1]) * f;
    glm::vec2 tangent = path_[i] - path_[i - 1];
    // Smooth normals across corners: blend with the neighbouring segments near their joints.
    auto segmentNormal = [this](std::size_t k) {
        // Moving outward, (1, 0), gives the normal (0, 1), straight up; moving down, (0, -1),
        // gives (1, 0), away from the axis.
        glm::vec2 t = path_[k] - path_[k - 1];
        float l = glm::length(t);
        return l > 1e-6f ? glm::vec2(-t.y, t.x) / l : glm::vec2(0.0f, 1.0f);
    };
    glm::vec2 n = segmentNormal(i);
    // At a joint both neighbours weigh 0.5, whichever side it is reached from, so the normal does
    // not jump there; mid-segment it is the segment's own.
    if (f < 0.5f && i > 1) n = glm::normalize(n * (0.5f + f) + segmentNormal(i - 1) * (0.5f - f));
    if (f >= 0.5f && i + 1 < path_.size())
        n = glm::normalize(n * (1.5f - f) + segmentNormal(i + 1) * (f - 0.5f));
    // Paths run from the top outward and down: in the (radius, height) plane the outside is to the left
    // of the direction of travel.
    normal = glm::length(tangent) > 1e-6f ? n : glm::vec2(0.0f, 1.0f);
}

// Zero at the front, highest near 0.05 behind it, then settling to the plain thickness. For
// thickness 0.03 the peak is about 0.062, and at 0.18 the bead has practically vanished. Negative
// distances give 0, which Deform relies on when it samples just past the front.
float FlowSheet::Offset(float behindFront) const {
    float t = options_.thickness;
    float bead = (0.6f * t + 0.014f) * std::exp(-std::pow((behindFront - 0.05f) / 0.045f, 2.0f));
    float rise = std::sqrt(std::clamp(behindFront / kBeadRise, 0.0f, 1.0f));
    return (t + bead) * rise;
}

// Ignores progress and the bead, and does not check where the drip ends; compare with DripLength
// to stay on the cream.
glm::vec3 FlowSheet::SurfacePoint(float angle, float along) const {
    glm::vec2 p, n;
    Sample(along, p, n);
    glm::vec2 q = p + n * options_.thickness;
    return {std::max(q.x, 0.0f) * std::cos(angle), q.y, std::max(q.x, 0.0f) * std::sin(angle)};
}

void FlowSheet::SetProgress(float progress) {
    progress_ = std::clamp(progress, 0.0f, 1.0f);
}

void FlowSheet::Deform(std::span<fe::Vertex> vertices) const {
    const int rows = options_.rows + static_cast<int>(frontRows_.size());
    const float frontSpan = frontRows_.front();
    const float eps = 0.004f;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        const Column& col = columns_[c];
        float front = col.length * std::min(1.0f, progress_ * col.speed);
        for (int r = 0; r < rows; ++r) {
            float s;
            if (r < options_.rows)
                s = std::max(0.0f, front - frontSpan) * static_cast<float>(r) /
                    static_cast<float>(options_.rows);
            else
                s = std::max(0.0f, front - frontRows_[static_cast<std::size_t>(r - options_.rows)]);
            float behind = front - s;
            glm::vec2 p, n, p2, n2;
            Sample(s, p, n);
            glm::vec2 q = p + n * Offset(behind);
            // The bead tilts the normal where the offset changes along the path.
            Sample(s + eps, p2, n2);
            glm::vec2 tangent = p2 - p;
            float lt = glm::length(tangent);
            tangent = lt > 1e-7f ? tangent / lt : glm::vec2(n.y, -n.x);
            float slope = (Offset(behind - eps) - Offset(behind + eps)) / (2.0f * eps);
            glm::vec2 bent = glm::normalize(n - slope * tangent);
            fe::Vertex& v = vertices[c * static_cast<std::size_t>(rows) + static_cast<std::size_t>(r)];
            float radius = std::max(q.x, 0.0f);
            v.position = {radius * col.cosA, q.y, radius * col.sinA};
            v.normal = {bent.x * col.cosA, bent.y, bent.x * col.sinA};
            v.uv = {col.angle / kTau, s};
        }
    }
}

void FlowSheet::BuildMesh() {
    const int rows = options_.rows + static_cast<int>(frontRows_.size());
    std::vector<fe::Vertex> vertices(columns_.size() * static_cast<std::size_t>(rows));
    std::vector<std::uint32_t> indices;
    for (std::uint32_t c = 0; c + 1 < columns_.size(); ++c)
        for (std::uint32_t r = 0; r + 1 < static_cast<std::uint32_t>(rows); ++r) {
            std::uint32_t a = c * rows + r, b = a + 1;            // down the path
            std::uint32_t a1 = a + rows, b1 = b + rows;           // the next column
            indices.insert(indices.end(), {b, a, b1, b1, a, a1}); // outward, counter-clockwise
        }
    mesh_ = std::make_shared<fe::Mesh>(std::move(vertices), std::move(indices));
    mesh_->name = "FlowSheet";
    progress_ = 0.0f;
    Deform(mesh_->MutableVertices());
    mesh_->MarkChanged();
}

} // namespace frostova
