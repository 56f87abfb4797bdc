/*
 * Chooses a cake's tiers and moulds, then derives the geometry the body, moulds and cream share.
 * Profile is the root of it: SurfaceHeight and FlowPath read that outline, Floor reads the surface
 * at a mould's wall, and LayerHeightIn builds on Floor. Heights are in the cake's space, so a
 * tier's outline already stands on the tiers below. PoursInto and FlowLayersOf split the pours by
 * one rule, one for each mould and the rest for the last, and must change together.
 */
#include "game/content/models/cakes/CakeLayout.h"

#include "game/content/models/ModelKit.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace frostova {

namespace {

// The catalogue's cakes as the editor set them up: tiers bottom first, moulds in pour order.
const std::map<std::string, CakeLayout>& Authored() {
    // Each entry lists tiers as shape, radius, height and top radius, then moulds as tier and
    // delay, then layers and side glitter. The layer count is overwritten in For.
    static const std::map<std::string, CakeLayout> layouts = {
        {"CakeDome", {{{TierShape::Dome, 1.0f, 0.8f, 0.0f}}, {{0, 0.0f}}, 1, false}},
        {"CakeDomeTall", {{{TierShape::Dome, 0.92f, 1.08f, 0.0f}}, {{0, 0.0f}}, 2, false}},
        {"CakeDrum",
         {{{TierShape::Drum, 1.0f, 0.58f, 0.0f}, {TierShape::Drum, 0.68f, 0.52f, 0.0f}},
          {{0, 0.0f}, {1, 0.35f}},
          2,
          false}},
        {"CakeTower",
         {{{TierShape::Drum, 1.0f, 0.46f, 0.0f},
           {TierShape::Drum, 0.75f, 0.42f, 0.0f},
           {TierShape::Drum, 0.5f, 0.4f, 0.0f}},
          {{0, 0.0f}, {1, 0.3f}, {2, 0.6f}},
          3,
          true}},
        {"CakeCone", {{{TierShape::Cone, 1.0f, 1.1f, 0.5f}}, {{0, 0.0f}}, 2, false}},
        {"CakeCapsule",
         {{{TierShape::Bun, 0.94f, 0.46f, 0.0f}, {TierShape::Capsule, 0.56f, 0.98f, 0.0f}},
          {{0, 0.0f}, {1, 0.35f}},
          3,
          true}},
        {"CakeCapsuleMini", {{{TierShape::Capsule, 0.64f, 1.2f, 0.0f}}, {{0, 0.0f}}, 1, false}},
    };
    return layouts;
}

CakeLayout FromShape(CakeType shape, int layers) {
    // Single-tier shapes grow by 0.12 for each layer past the first: a three-layer dome is 0.8 +
    // 0.24 = 1.04 high.
    float extra = 0.12f * static_cast<float>(layers - 1);
    switch (shape) {
    case CakeType::HalfSphere:
        return {{{TierShape::Dome, 1.0f, 0.8f + extra, 0.0f}}, {{0, 0.0f}}, layers, false};
    case CakeType::Cone:
        return {{{TierShape::Cone, 1.0f, 1.0f + extra, 0.5f}}, {{0, 0.0f}}, layers, false};
    case CakeType::Capsule:
        return {{{TierShape::Capsule, 0.64f, 1.1f + extra, 0.0f}}, {{0, 0.0f}}, layers, false};
    case CakeType::Cylinder:
        break;
    }
    // A tier and a mould for each layer, up to three.
    CakeLayout layout{{}, {}, layers, false};
    // More layers than three add pours, not tiers, since a fourth drum would shrink to radius
    // 0.25.
    int tiers = std::clamp(layers, 1, 3);
    for (int i = 0; i < tiers; ++i) {
        // Radii step 1.0, 0.75, 0.5, which leaves a ledge on each lower drum for its ring mould.
        layout.tiers.push_back({TierShape::Drum, 1.0f - 0.25f * static_cast<float>(i), 0.46f, 0.0f});
        layout.moulds.push_back({i, 0.3f * static_cast<float>(i)});
    }
    return layout;
}

constexpr int kArcSteps = 12;

// Points of a quarter arc round `centre` from angle a0 to a1 (radians), end points included.
void Arc(std::vector<glm::vec2>& out, glm::vec2 centre, glm::vec2 radii, float a0, float a1, int steps) {
    // `radii` may differ in x and y, giving an elliptical arc. Points are appended, so the call
    // order in Profile sets the outline's order.
    for (int i = 0; i <= steps; ++i) {
        float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
        out.push_back(centre + radii * glm::vec2(std::cos(a), std::sin(a)));
    }
}

} // namespace

CakeLayout CakeLayout::For(const CakeModel& model) {
    // A model without a cake item, or with a count below 1, is treated as having one layer.
    int layers = std::max(1, model.cakeItem ? model.cakeItem->LayerCount : 1);
    auto found = Authored().find(model.name);
    // The authored entry is copied, so the changes below leave the static table as it was.
    CakeLayout layout = found != Authored().end() ? found->second : FromShape(model.shape, layers);
    layout.layers = layers;
    // The catalogue's cakes pour once per layer: never more moulds than layers.
    if (static_cast<int>(layout.moulds.size()) > layers)
        layout.moulds.resize(static_cast<std::size_t>(layers));
    return layout;
}

float CakeLayout::TierBase(int tier) const {
    float y = 0.0f;
    // Passing the number of tiers gives the top of the stack, which is how Height uses it. For
    // CakeTower the bases are 0, 0.46 and 0.88, and the height is 1.28.
    for (int i = 0; i < tier && i < static_cast<int>(tiers.size()); ++i)
        y += tiers[static_cast<std::size_t>(i)].height;
    return y;
}

std::vector<glm::vec2> CakeLayout::Profile(int tier) const {
    // An index outside the stack throws here, before any outline is made.
    const CakeTier& t = tiers.at(static_cast<std::size_t>(tier));
    const float half = glm::half_pi<float>();
    std::vector<glm::vec2> p;
    switch (t.shape) {
    case TierShape::Drum:
        p = ModelKit::RoundedTier(t.radius, t.height, 0.08f);
        break;
    case TierShape::Bun:
        // At most 0.45 of the height is rounded at each end, so the two curves never meet: a
        // height of 0.46 gives 0.2, a height of 0.4 gives 0.18.
        p = ModelKit::RoundedTier(t.radius, t.height, std::min(0.2f, t.height * 0.45f));
        break;
    case TierShape::Dome:
        p = {{0.0f, 0.0f}, {t.radius - 0.04f, 0.0f}};
        Arc(p, {t.radius - 0.04f, 0.04f}, {0.04f, 0.04f}, -half, 0.0f, 4);
        // A squashed half sphere above the rounded foot.
        for (int i = 1; i <= kArcSteps * 2; ++i) {
            float a = half * static_cast<float>(i) / static_cast<float>(kArcSteps * 2);
            p.push_back({t.radius * std::cos(a), 0.04f + (t.height - 0.04f) * std::sin(a)});
        }
        // The float cosine of a quarter turn is not exactly zero, so the last point is pinned to
        // the axis to close the lathe there.
        p.back().x = 0.0f;
        break;
    case TierShape::Cone: {
        float r = 0.06f;
        p = {{0.0f, 0.0f}, {t.radius - r, 0.0f}};
        // The foot's curve stops at about -20 degrees, short of upright, because the slanting side
        // takes over from there.
        Arc(p, {t.radius - r, r}, {r, r}, -half, -0.35f, 4);
        // A soft cream dome over the narrow top.
        float top = t.height - 0.08f;
        p.push_back({t.topRadius + 0.02f, top - 0.05f});
        // The dome starts a little below its widest point to tuck in over the side. It peaks 0.12
        // above `top`, so the outline ends 0.04 above the tier's nominal height: 1.14 for
        // CakeCone's 1.1.
        Arc(p, {0.0f, top}, {t.topRadius, 0.12f}, -0.2f, half, kArcSteps);
        p.back().x = 0.0f;
        break;
    }
    case TierShape::Capsule: {
        float r = std::min(0.12f, t.radius * 0.3f);
        p = {{0.0f, 0.0f}, {t.radius - r, 0.0f}};
        Arc(p, {t.radius - r, r}, {r, r}, -half, 0.0f, 4);
        // The round top is a true quarter circle, so the height must exceed the radius by more
        // than the foot's curve. CakeCapsuleMini has its shoulder at 1.2 - 0.64 = 0.56.
        float shoulder = t.height - t.radius;
        Arc(p, {0.0f, shoulder}, {t.radius, t.radius}, 0.0f, half, kArcSteps * 2);
        p.back().x = 0.0f;
        break;
    }
    }
    // Shapes above are drawn from zero; this lifts them onto the stack.
    float base = TierBase(tier);
    for (glm::vec2& point : p)
        point.y += base;
    return p;
}

float CakeLayout::SurfaceHeight(int tier, float radius) const {
    auto p = Profile(tier);
    // Walk down from the top centre while the outline still widens.
    for (std::size_t i = p.size() - 1; i > 0; --i) {
        // The outline ends at the top centre, so going backwards moves outward from the axis.
        glm::vec2 a = p[i], b = p[i - 1];
        // Once the outline narrows again the walk has reached the foot or an undercut, which is
        // not top surface.
        if (b.x < a.x) break;
        if (radius >= a.x && radius <= b.x) {
            // On an upright stretch both radii are equal; using the upper point avoids dividing by
            // zero.
            float f = b.x > a.x ? (radius - a.x) / (b.x - a.x) : 0.0f;
            return a.y + (b.y - a.y) * f;
        }
    }
    // A radius beyond the widest point gets the height of the top centre.
    return p.back().y;
}

std::vector<glm::vec2> CakeLayout::FlowPath(int mould) const {
    int tier = moulds.at(static_cast<std::size_t>(mould)).tier;
    auto p = Profile(tier);
    // Profile runs from the bottom up, while cream runs from the top down.
    std::reverse(p.begin(), p.end());
    float base = TierBase(tier);
    std::vector<glm::vec2> path;
    float start = InnerRadius(mould);
    // A ring's path begins exactly at the upper tier's wall, at a point that need not be in the
    // outline.
    if (start > 0.0f) path.push_back({start, SurfaceHeight(tier, start)});
    for (const glm::vec2& point : p) {
        // Skips the part of the top hidden under the next tier, until the first point outside it
        // is added. For CakeDrum's lower mould the start is 0.68, so the centre is skipped and
        // 0.92 comes next.
        if (start > 0.0f && point.x <= start && path.size() == 1) continue;
        path.push_back(point);
        // The test follows the push, so the first point below 0.03 is still part of the path.
        if (point.y < base + 0.03f) break; // the foot: cream does not run under the cake
    }
    return path;
}

bool CakeLayout::IsRing(int mould) const {
    // Only the topmost tier has a free centre; a mould on any other tier must go round the one
    // above.
    return moulds.at(static_cast<std::size_t>(mould)).tier < static_cast<int>(tiers.size()) - 1;
}

float CakeLayout::InnerRadius(int mould) const {
    if (!IsRing(mould)) return 0.0f;
    // A ring has a tier above it by definition, and IsRing has already checked the mould index.
    return tiers.at(static_cast<std::size_t>(moulds[static_cast<std::size_t>(mould)].tier + 1)).radius;
}

float CakeLayout::OuterRadius(int mould) const {
    const CakeTier& t = tiers.at(static_cast<std::size_t>(moulds.at(static_cast<std::size_t>(mould)).tier));
    // The wall stands 0.05 inside the tier's edge: on CakeDrum's lower tier the ring spans 0.68 to
    // 0.95.
    if (IsRing(mould)) return t.radius - 0.05f;
    switch (t.shape) {
    case TierShape::Cone:
        return t.topRadius * 0.8f;
    case TierShape::Dome:
        return t.radius * 0.55f;
    case TierShape::Capsule:
        return t.radius * 0.7f;
    case TierShape::Drum:
    case TierShape::Bun:
        break;
    }
    return t.radius * 0.72f;
}

float CakeLayout::Floor(int mould) const {
    return SurfaceHeight(moulds.at(static_cast<std::size_t>(mould)).tier, OuterRadius(mould));
}

float CakeLayout::LayerHeightIn(int mould) const {
    if (IsRing(mould)) return LayerHeight;
    int tier = moulds.at(static_cast<std::size_t>(mould)).tier;
    // Height from the mould's floor to the top's middle, plus 0.08 to stand clear of it.
    float above = SurfaceHeight(tier, 0.0f) - Floor(mould) + 0.08f;
    // That height is shared among the pours. CakeDome needs about 0.21, so one layer grows that
    // tall, while two would need 0.10 each and get the minimum of 0.13.
    return std::max(LayerHeight, above / static_cast<float>(PoursInto(mould)));
}

int CakeLayout::PoursInto(int mould) const {
    int count = static_cast<int>(moulds.size());
    // Three layers in two moulds give one pour to the first and two to the last. The result is at
    // least 1, so LayerHeightIn can divide by it.
    return mould < count - 1 ? 1 : std::max(layers, count) - (count - 1);
}

std::vector<int> CakeLayout::FlowLayersOf(int mould) const {
    std::vector<int> owned;
    int last = static_cast<int>(moulds.size()) - 1;
    // Layers past the last mould are clamped onto it: with three layers and two moulds, mould 0
    // owns {0} and mould 1 owns {1, 2}.
    for (int layer = 0; layer < layers; ++layer)
        if (std::min(layer, last) == mould) owned.push_back(layer);
    return owned;
}

} // namespace frostova
