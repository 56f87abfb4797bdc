#include "game/content/models/reveals/DressFit.h"

#include "engine/core/GameObject.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace frostova {

namespace {

// Where the outline leans in further than this (radius lost per height gained), it is a top, not a side.
constexpr float kSteepest = 1.0f;

float Length(const std::vector<glm::vec2>& line) {
    float length = 0.0f;
    for (std::size_t i = 1; i < line.size(); ++i)
        length += glm::distance(line[i - 1], line[i]);
    return length;
}

// The segment at arc-length fraction t, and how far along it.
std::pair<std::size_t, float> Locate(const std::vector<glm::vec2>& line, float t) {
    float want = std::clamp(t, 0.0f, 1.0f) * Length(line);
    for (std::size_t i = 1; i < line.size(); ++i) {
        float step = glm::distance(line[i - 1], line[i]);
        if (want <= step || i + 1 == line.size())
            return {i, step > 0.0f ? std::min(1.0f, want / step) : 0.0f};
        want -= step;
    }
    return {1, 0.0f};
}

} // namespace

std::vector<glm::vec2> DressFit::SkirtOf(const std::vector<glm::vec2>& profile) {
    if (profile.size() < 2) return {{1.0f, 0.0f}, {1.0f, 0.5f}};
    float widest = 0.0f;
    for (glm::vec2 p : profile)
        widest = std::max(widest, p.x);
    // From the lowest point at almost the full width, up while the side stays steep.
    std::size_t first = 0;
    while (first + 1 < profile.size() && profile[first].x < widest * 0.97f)
        ++first;
    std::vector<glm::vec2> skirt{profile[first]};
    for (std::size_t i = first + 1; i < profile.size(); ++i) {
        glm::vec2 step = profile[i] - profile[i - 1];
        if (step.y <= 0.0f || -step.x > kSteepest * step.y) break;
        skirt.push_back(profile[i]);
    }
    if (skirt.size() < 2) skirt.push_back(skirt.front() + glm::vec2(0.0f, 0.1f));
    return skirt;
}

std::vector<glm::vec2> DressFit::SkirtUnder(const fe::Transform* holder) {
    if (holder)
        if (const auto* fit = holder->gameObject()->GetComponent<DressFit>(); fit && fit->skirt.size() >= 2)
            return fit->skirt;
    return {{1.0f, 0.05f}, {1.0f, 0.5f}};
}

glm::vec2 DressFit::PointAt(const std::vector<glm::vec2>& skirt, float t) {
    auto [i, f] = Locate(skirt, t);
    return skirt[i - 1] + (skirt[i] - skirt[i - 1]) * f;
}

glm::vec2 DressFit::NormalAt(const std::vector<glm::vec2>& skirt, float t) {
    auto [i, f] = Locate(skirt, t);
    glm::vec2 along = skirt[i] - skirt[i - 1];
    if (glm::length(along) < 1e-6f) return {1.0f, 0.0f};
    along = glm::normalize(along);
    return {along.y, -along.x}; // the side runs upwards: outward is to its right
}

} // namespace frostova
