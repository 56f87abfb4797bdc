#include "game/content/decorating/CasePart.h"

#include "game/content/models/ModelKit.h"
#include "game/content/models/effects/CreamEffects.h"
#include "game/content/models/moulds/MouldMeshes.h"
#include "game/decorating/Case.h"
#include "game/decorating/PipingBag.h"
#include "game/rendering/MetaballLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace frostova {

namespace {

constexpr float kSink = 0.3f;          // the first layer's foot hides this deep in the sponge
constexpr float kNozzleGap = 0.8f;     // from the top of the glass up to the nozzle's mouth
constexpr float kSparkleHeight = 0.6f; // the sprinkle starts this far above the full mould

fe::GameObject* Child(fe::World& world, const std::string& name, fe::Transform* parent, glm::vec3 at,
                      glm::vec3 euler = glm::vec3(0.0f)) {
    fe::GameObject* object = world.CreateObject(name, parent);
    object->transform()->SetLocalPosition(at);
    object->transform()->SetLocalEulerAngles(euler);
    return object;
}

} // namespace

CasePart::Built CasePart::Build(fe::World& world, fe::Transform& cakeRoot, const CakeLayout& layout,
                                int mould, std::shared_ptr<fe::Material> cream,
                                std::shared_ptr<fe::Material> stream) {
    Built built;
    const std::string n = std::to_string(mould);
    const float floor = layout.Floor(mould);
    const float inner = layout.IsRing(mould) ? layout.InnerRadius(mould) : 0.0f;
    const float outer = layout.OuterRadius(mould);
    const int layers = layout.PoursInto(mould);
    const float layerHeight = layout.LayerHeightIn(mould);
    const float fill = layerHeight * static_cast<float>(layers);
    const float glassHeight = fill + 0.14f;
    // Where the stream lands: beside a top's middle (the topping sits there), at the front left of a
    // ring, clear of the moulds above it.
    const float middle = (inner + outer) * 0.5f;
    const glm::vec3 landing = layout.IsRing(mould) ? glm::vec3(-middle * 0.64f, 0.0f, middle * 0.77f)
                                                   : glm::vec3(outer * 0.45f, 0.0f, outer * 0.2f);

    // --- the mould: glass, bag and nozzle, stream, blobs, drips
    fe::GameObject* root = Child(world, "Mould" + n, &cakeRoot, {0.0f, floor - 0.03f, 0.0f});
    built.mould = root->AddComponent<Case>();
    fe::Transform* t = root->transform();
    ModelKit::Part(world, "Glass", MouldMeshes::Glass(outer, glassHeight), MouldMeshes::GlassMaterial(), t);
    ModelKit::Part(world, "GlassRim", MouldMeshes::GlassRim(outer * 1.08f + 0.02f),
                   MouldMeshes::GlassMaterial(), t, {{0.0f, glassHeight, 0.0f}});
    const float nozzleY = glassHeight + kNozzleGap;
    // The bag pops in and out round its nozzle's mouth.
    fe::GameObject* bagObject = Child(world, "PipingBag", t, landing + glm::vec3(0.0f, nozzleY, 0.0f));
    fe::Transform* tip = bagObject->transform();
    ModelKit::Part(world, "Nozzle", MouldMeshes::Nozzle(), MouldMeshes::NozzleMaterial(), tip,
                   {{0.0f, 0.2f, 0.0f}});
    ModelKit::Part(world, "Bag", MouldMeshes::PipingBag(), MouldMeshes::BagMaterial(), tip,
                   {{0.0f, 0.22f, 0.0f}});
    built.bag = bagObject->AddComponent<PipingBag>();

    const float streamTop = nozzleY + 0.02f;
    const float drop = streamTop - (fill + 0.02f);
    // Held at its lower end, so that flattening its holder runs the stream down into the mould.
    const float footY = fill - 0.02f;
    fe::Transform* foot =
        Child(world, "PourStreamFoot", t, landing + glm::vec3(0.0f, footY, 0.0f))->transform();
    fe::GameObject* streamObject = ModelKit::Part(world, "PourStream", MouldMeshes::Stream(drop), stream,
                                                  foot, {{0.0f, streamTop - footY, 0.0f}})
                                       ->gameObject();
    streamObject->SetLayer(MetaballLayer::Index);
    built.stream = streamObject->transform();

    fe::Transform* swing = Child(world, "PourParticleHolder", t, {0.0f, streamTop, 0.0f})->transform();
    // Aimed a little out from the stream, so the swing sweeps the blobs round the fill.
    fe::GameObject* blobs =
        Child(world, "PourBlobs", swing, {landing.x, 0.0f, landing.z}, {-100.0f, 0.0f, 0.0f});
    blobs->SetLayer(MetaballLayer::Index);
    built.blobs = blobs->AddComponent<fe::ParticleSystem>();
    CreamEffects::PourBlobs(*built.blobs, cream, drop);

    fe::Transform* drip = Child(world, "Drip", t, {0.0f, 0.02f, 0.0f}, {-90.0f, 0.0f, 0.0f})->transform();
    built.drip = ModelKit::Part(world, "DripMesh",
                                MouldMeshes::Drips(outer + 0.005f, 9, 17u + static_cast<unsigned>(mould)),
                                cream, drip);

    // --- the cream it holds, on the cake
    fe::Transform* surface = Child(world, "CreamSurface" + n, &cakeRoot, {0.0f, floor, 0.0f})->transform();
    built.surface = surface;
    for (int i = 0; i < layers; ++i) {
        float base = layerHeight * static_cast<float>(i);
        // Holders grow along their z: turned so that z is the cake's up.
        fe::Transform* holder =
            Child(world, "Layer" + std::to_string(i), surface, {0.0f, base, 0.0f}, {-90.0f, 0.0f, 0.0f})
                ->transform();
        float sink = i == 0 ? kSink : 0.01f;
        auto mesh =
            MouldMeshes::Layer(inner > 0.0f ? inner - 0.05f : 0.0f, outer - 0.02f, layerHeight, sink, true);
        built.layerHolders.push_back(holder);
        built.layers.push_back(ModelKit::Part(world, "LayerMesh", mesh, cream, holder));
    }
    fe::GameObject* sparkle = Child(world, "Sparkle", surface, {0.0f, fill + kSparkleHeight, 0.0f});
    built.sparkle = sparkle->AddComponent<fe::ParticleSystem>();
    CreamEffects::MouldSparkle(*built.sparkle, inner, outer - 0.04f, 2.5f, kSparkleHeight);
    built.sparkle->collision.discs = {
        fe::CollisionDisc{{0.0f, fill, 0.0f}, {0.0f, 1.0f, 0.0f}, outer, 0.2f, surface}};

    // links
    Case& c = *built.mould;
    c.caseSetDelay = layout.moulds[static_cast<std::size_t>(mould)].delay;
    c.creamBottomPos = floor - fill - 0.06f;
    c.pourCreamTransform = built.stream;
    c.pourParticleHolder = swing;
    c.pourParticle = built.blobs;
    c.surface = surface;
    for (std::size_t i = 0; i < built.layers.size(); ++i) {
        c.surfaceCreamHolders.emplace_back(built.layerHolders[i]);
        c.creamMeshRends.emplace_back(built.layers[i]);
    }
    c.drippingCreamHolder = drip;
    c.dripMeshRend = built.drip;
    c.surfaceParticle = built.sparkle;
    built.bag->mould = built.mould;
    built.bag->bag = tip;
    built.bag->streamFoot = foot;
    return built;
}

} // namespace frostova
