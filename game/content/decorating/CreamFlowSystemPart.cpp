#include "game/content/decorating/CreamFlowSystemPart.h"

#include "game/content/models/creams/FlowSheet.h"
#include "game/content/models/effects/CreamEffects.h"
#include "game/decorating/CreamFlowSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

namespace frostova {

namespace {

constexpr float kGlitterDrop = 1.2f; // the glitter starts this far above the cake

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

// The glitter lands on the cream that covers each tier.
void AddColliders(fe::ParticleSystem& glitter, fe::Transform& cakeRoot, const CakeLayout& layout) {
    const float cream = 0.05f; // the sheets lie this far off the sponge
    for (int i = 0; i < static_cast<int>(layout.tiers.size()); ++i) {
        const CakeTier& tier = layout.tiers[static_cast<std::size_t>(i)];
        float base = layout.TierBase(i);
        switch (tier.shape) {
        case TierShape::Dome: {
            // The sphere through the dome's rim and top.
            float c = (tier.height * tier.height - tier.radius * tier.radius) / (2.0f * tier.height);
            glitter.collision.spheres.push_back({{0.0f, base + c, 0.0f}, tier.height - c + cream, &cakeRoot});
            break;
        }
        case TierShape::Capsule: {
            float shoulder = base + tier.height - tier.radius;
            glitter.collision.spheres.push_back({{0.0f, shoulder, 0.0f}, tier.radius + cream, &cakeRoot});
            glitter.collision.cylinders.push_back(
                {{0.0f, base, 0.0f}, shoulder - base, tier.radius + cream, tier.radius + cream, &cakeRoot});
            break;
        }
        case TierShape::Cone:
            glitter.collision.cylinders.push_back(
                {{0.0f, base, 0.0f}, tier.height, tier.radius + cream, tier.topRadius + cream, &cakeRoot});
            break;
        case TierShape::Drum:
        case TierShape::Bun:
            glitter.collision.cylinders.push_back({{0.0f, base, 0.0f},
                                                   tier.height + cream,
                                                   tier.radius + cream,
                                                   tier.radius + cream,
                                                   &cakeRoot});
            break;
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
        std::vector<std::shared_ptr<FlowSheet>> sheets;
        for (std::size_t k = 0; k < layers.size(); ++k) {
            int layer = layers[k];
            // A layer poured later lies over the earlier ones and runs less far.
            FlowSheet::Options options{.thickness = 0.028f + 0.02f * static_cast<float>(k),
                                       .dripScale = 1.0f - 0.38f * static_cast<float>(k),
                                       .seed = seed * 31u + static_cast<unsigned>(m * 7 + 1),
                                       .columns = 120};
            auto shape = std::make_shared<FlowSheet>(path, options);
            fe::GameObject* holder =
                world.CreateObject("CreamFlow" + std::to_string(layer), animated->transform());
            auto* sheet = holder->AddComponent<fe::SkinnedMeshRenderer>();
            sheet->SetSharedMesh(shape->BindMesh());
            sheet->SetSharedMaterial(material);
            sheet->deformer = [shape](std::span<fe::Vertex> vertices) { shape->Deform(vertices); };
            built.sheets[static_cast<std::size_t>(layer)] = sheet;
            built.shapes[static_cast<std::size_t>(layer)] = shape;
            holders[static_cast<std::size_t>(layer)] = holder;
            sheets.push_back(shape);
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
                clip->FloatCurve([shape = sheets[k]](fe::GameObject&, float v) { shape->SetProgress(v); },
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
    CreamEffects::GlitterFlakes(*built.glitter, widest * 0.55f);
    AddColliders(*built.glitter, cakeRoot, layout);
    if (layout.bodyGlitter) {
        fe::GameObject* body = world.CreateObject("BodyGlitter", root->transform());
        body->transform()->SetLocalPosition({0.0f, layout.Height() * 0.5f, 0.0f});
        built.bodyGlitter = body->AddComponent<fe::ParticleSystem>();
        CreamEffects::BodyGlitter(*built.bodyGlitter, widest, layout.Height());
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
