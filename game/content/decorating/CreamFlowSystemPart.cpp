#include "game/content/decorating/CreamFlowSystemPart.h"

#include "game/content/models/ModelKit.h"
#include "game/content/models/creams/FlowSheet.h"
#include "game/content/models/effects/CreamEffects.h"
#include "game/decorating/CreamFlowSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace frostova {

namespace {

constexpr float kGlitterDrop = 1.2f; // the glitter starts this far above the cake
// Sheets lie this far off the sponge; each later layer of a mould a little further.
constexpr float kSheetThickness = 0.028f;
constexpr float kLaterSheetExtra = 0.02f;

// How each trigger runs a sheet out: seconds to its end, and how the front slows.
struct FlowStyle {
    const char* trigger;
    std::vector<fe::Keyframe> keys;
};

const std::vector<FlowStyle>& Styles() {
    static const std::vector<FlowStyle> styles{
        {"FlowDrip", {{0.0f, 0.0f}, {0.8f, 0.34f}, {2.2f, 0.72f}, {4.2f, 1.0f}}},
        {"FlowSlow", {{0.0f, 0.0f}, {1.2f, 0.3f}, {3.0f, 0.7f}, {5.5f, 1.0f}}},
        {"FlowPause", {{0.0f, 0.0f}, {0.9f, 0.42f}, {1.8f, 0.5f}, {3.2f, 0.85f}, {4.6f, 1.0f}}},
    };
    return styles;
}

// How far the cream lies off a tier: its mould's thickest sheet, the last poured.
float CreamDepth(const CakeLayout& layout, int tier) {
    for (int m = 0; m < static_cast<int>(layout.moulds.size()); ++m)
        if (layout.moulds[static_cast<std::size_t>(m)].tier == tier)
            return kSheetThickness + kLaterSheetExtra * static_cast<float>(layout.FlowLayersOf(m).size() - 1);
    return kSheetThickness;
}

// How far out the cake's top is nearly level: the glitter is aimed within it, as what lands on the
// steep side of a rounded top finds little cream there.
float TopRadius(const CakeLayout& layout) {
    auto path = layout.FlowPath(static_cast<int>(layout.moulds.size()) - 1);
    for (std::size_t i = 1; i < path.size(); ++i) {
        glm::vec2 along = path[i] - path[i - 1];
        if (glm::length(along) > 1e-6f && glm::normalize(along).y < -0.7f) return path[i - 1].x;
    }
    return path.back().x;
}

// The glitter lands on the cream that covers each tier and stays where it lands: the cream's outline
// is a stack of flat steps, one narrow ring for every few centimetres of it, on which nothing slides.
void AddColliders(fe::ParticleSystem& glitter, fe::Transform& cakeRoot, const CakeLayout& layout) {
    const float step = 0.03f;
    for (int i = 0; i < static_cast<int>(layout.tiers.size()); ++i) {
        const float cream = CreamDepth(layout, i);
        // From the top centre outward and down, at even steps along the outline.
        auto outline = layout.Profile(i);
        std::reverse(outline.begin(), outline.end());
        std::vector<glm::vec2> points{outline.front()};
        for (std::size_t k = 1; k < outline.size(); ++k) {
            glm::vec2 a = outline[k - 1], b = outline[k];
            int parts = std::max(1, static_cast<int>(std::ceil(glm::length(b - a) / step)));
            for (int n = 1; n <= parts; ++n)
                points.push_back(a + (b - a) * (static_cast<float>(n) / static_cast<float>(parts)));
        }
        for (std::size_t k = 1; k < points.size(); ++k) {
            glm::vec2 a = points[k - 1], b = points[k];
            glm::vec2 along = b - a;
            // Steep or turning back in (a tier's side, its foot): nothing rests there.
            if (along.x <= 0.3f * glm::length(along)) continue;
            glm::vec2 out = glm::normalize(glm::vec2(-along.y, along.x));
            glm::vec2 middle = (a + b) * 0.5f + out * cream;
            float thickness = a.y - b.y + 0.06f; // down to under the next step
            glitter.collision.discs.push_back(
                {{0.0f, middle.y, 0.0f}, {0.0f, 1.0f, 0.0f}, b.x + out.x * cream, thickness, &cakeRoot});
        }
        // The sides keep flakes out of the sponge.
        const CakeTier& tier = layout.tiers[static_cast<std::size_t>(i)];
        if (tier.shape == TierShape::Drum || tier.shape == TierShape::Bun ||
            tier.shape == TierShape::Capsule) {
            float side = tier.shape == TierShape::Capsule ? tier.height - tier.radius : tier.height;
            glitter.collision.cylinders.push_back({{0.0f, layout.TierBase(i), 0.0f},
                                                   side,
                                                   tier.radius + cream,
                                                   tier.radius + cream,
                                                   &cakeRoot});
        }
    }
    // The plate round the cake's foot, and nothing beyond it.
    glitter.collision.discs.push_back({{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 1.45f, 0.1f, &cakeRoot});
}

} // namespace

const std::vector<std::string>& CreamFlowSystemPart::FlowTriggers() {
    static const std::vector<std::string> triggers = [] {
        std::vector<std::string> names;
        for (const FlowStyle& style : Styles())
            names.emplace_back(style.trigger);
        return names;
    }();
    return triggers;
}

CreamFlowSystemPart::Built CreamFlowSystemPart::Build(fe::World& world, fe::Transform& parent,
                                                      fe::Transform& cakeRoot, const CakeLayout& layout,
                                                      std::shared_ptr<fe::Material> material, unsigned seed) {
    Built built;
    fe::GameObject* root = world.CreateObject("CreamFlow", &parent);
    built.flow = root->AddComponent<CreamFlowSystem>();
    built.sheets.resize(static_cast<std::size_t>(layout.layers));
    built.shapes.resize(static_cast<std::size_t>(layout.layers));
    std::vector<fe::GameObject*> holders(static_cast<std::size_t>(layout.layers));

    for (int m = 0; m < static_cast<int>(layout.moulds.size()); ++m) {
        fe::GameObject* animated = world.CreateObject("FlowAnimator" + std::to_string(m), root->transform());
        auto* animator = animated->AddComponent<fe::Animator>();
        animator->AddState("Idle", std::make_shared<fe::AnimationClip>("Idle"));
        auto path = layout.FlowPath(m);
        std::vector<int> layers = layout.FlowLayersOf(m);
        std::vector<std::shared_ptr<FlowSheet>> sheets, coarseSheets;
        for (std::size_t k = 0; k < layers.size(); ++k) {
            int layer = layers[k];
            // A layer poured later lies over the earlier ones and runs less far.
            FlowSheet::Options options{.thickness =
                                           kSheetThickness + kLaterSheetExtra * static_cast<float>(k),
                                       .dripScale = 1.0f - 0.38f * static_cast<float>(k),
                                       .seed = seed * 31u + static_cast<unsigned>(m * 7 + 1),
                                       .columns = 72};
            auto shape = std::make_shared<FlowSheet>(path, options);
            // The same drips sampled more sparsely, for a cake a few hundred pixels across.
            FlowSheet::Options sparse = options;
            sparse.columns = 40;
            sparse.rows = 20;
            auto coarse = std::make_shared<FlowSheet>(path, sparse);
            fe::GameObject* holder =
                world.CreateObject("CreamFlow" + std::to_string(layer), animated->transform());
            auto* sheet = holder->AddComponent<fe::SkinnedMeshRenderer>();
            sheet->SetSharedMesh(shape->BindMesh());
            sheet->SetSharedMaterial(material);
            sheet->deformer = [shape](std::span<fe::Vertex> vertices) { shape->Deform(vertices); };
            sheet->SetFarMesh(
                coarse->BindMesh(), [coarse](std::span<fe::Vertex> vertices) { coarse->Deform(vertices); },
                ModelKit::kCoarseCakeBelowPixels);
            built.sheets[static_cast<std::size_t>(layer)] = sheet;
            built.shapes[static_cast<std::size_t>(layer)] = shape;
            holders[static_cast<std::size_t>(layer)] = holder;
            sheets.push_back(shape);
            coarseSheets.push_back(coarse);
        }
        for (const FlowStyle& style : Styles()) {
            auto clip = std::make_shared<fe::AnimationClip>(style.trigger);
            for (std::size_t k = 0; k < sheets.size(); ++k) {
                // The later layer follows a moment after the one beneath it.
                std::vector<fe::Keyframe> keys = style.keys;
                float lag = 0.35f * static_cast<float>(k);
                for (auto& key : keys)
                    key.time += lag;
                keys.insert(keys.begin(), {0.0f, 0.0f});
                clip->FloatCurve(
                    [shape = sheets[k], coarse = coarseSheets[k]](fe::GameObject&, float v) {
                        shape->SetProgress(v);
                        coarse->SetProgress(v);
                    },
                    fe::AnimationCurve(keys));
            }
            animator->AddState(style.trigger, clip);
            animator->AddTransition(style.trigger, style.trigger, {}, 0.0f);
        }
        built.animators.push_back(animator);
    }

    float widest = 0.0f;
    for (const CakeTier& tier : layout.tiers)
        widest = std::max(widest, tier.radius);
    fe::GameObject* glitter = world.CreateObject("Glitter", root->transform());
    glitter->transform()->SetLocalPosition({0.0f, layout.Height() + kGlitterDrop, 0.0f});
    built.glitter = glitter->AddComponent<fe::ParticleSystem>();
    const float top = std::min(widest * 0.55f, TopRadius(layout));
    CreamEffects::GlitterFlakes(*built.glitter, top);
    AddColliders(*built.glitter, cakeRoot, layout);
    if (layout.bodyGlitter) {
        fe::GameObject* body = world.CreateObject("BodyGlitter", root->transform());
        body->transform()->SetLocalPosition({0.0f, layout.Height() + kGlitterDrop, 0.0f});
        built.bodyGlitter = body->AddComponent<fe::ParticleSystem>();
        CreamEffects::BodyGlitter(*built.bodyGlitter, layout.tiers.back().radius, widest - 0.1f);
        AddColliders(*built.bodyGlitter, cakeRoot, layout);
    }

    // links
    CreamFlowSystem& flow = *built.flow;
    flow.glitterParticle.emplace_back(built.glitter);
    flow.hasBodyParticle = built.bodyGlitter != nullptr;
    flow.bodyGlitterParticle = built.bodyGlitter;
    for (std::size_t l = 0; l < holders.size(); ++l) {
        flow.creamHolders.emplace_back(holders[l]);
        flow.creamMeshRends.emplace_back(built.sheets[l]);
    }
    for (fe::Animator* animator : built.animators)
        flow.creamAnimator.emplace_back(animator);
    flow.creamAnimKeys = FlowTriggers();
    return built;
}

} // namespace frostova
