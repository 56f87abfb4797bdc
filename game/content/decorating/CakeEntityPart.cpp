#include "game/content/decorating/CakeEntityPart.h"

#include "game/content/decorating/WingSystemPart.h"
#include "game/content/models/cakes/CakeBody.h"
#include "game/content/models/creams/CreamMaterials.h"
#include "game/content/models/reveals/DressFit.h"
#include "game/core/CakeItem.h"
#include "game/decorating/CakeEntity.h"
#include "game/decorating/Case.h"
#include "game/decorating/CreamFlowSystem.h"
#include "game/gameplay_ui/CameraPointHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MaterialLibrary.h"

namespace frostova {

namespace {

// Both points are in the parent's space, so the parent must not be null.
fe::Transform* Anchor(fe::World& world, const std::string& name, fe::Transform* parent, glm::vec3 at,
                      glm::vec3 lookAt) {
    fe::Transform* t = world.CreateObject(name, parent)->transform();
    t->SetLocalPosition(at);
    // LookAt takes a world point, hence the transform; it runs after the position is set because
    // the direction depends on where the anchor stands.
    t->LookAt(t->Parent()->TransformPoint(lookAt));
    return t;
}

// The Tower's top bag stands so high over its three tiers that the pour view steps back and looks a
// little higher, or the bag touches the screen's top edge.
struct PourView {
    float back = 0.0f;
    // Added to the eye and the target alike, so it raises the view without tilting it.
    float lift = 0.0f;
};

// Matched on the exact model name: a renamed model falls back to no offset.
PourView PourViewOf(const CakeModel& model) {
    if (model.name == "CakeTower") return {1.3f, 0.45f};
    return {};
}

// Heights follow the cake's total height while the distances stay fixed. For a height of 2,
// CamInitial stands at y 5 and looks at y 1.2.
CameraPointHolder* CameraPoints(fe::World& world, fe::Transform* root, float height, PourView pour) {
    fe::GameObject* points = world.CreateObject("CameraPoints", root);
    auto* holder = points->AddComponent<CameraPointHolder>();
    fe::Transform* t = points->transform();
    // Wide on the table; high over the moulds to look into them; back and up to see them rise; a
    // three-quarter hero shot for the photo.
    holder->camInitialPos =
        Anchor(world, "CamInitial", t, {0.0f, height + 3.0f, 8.8f}, {0.0f, height * 0.5f + 0.2f, 0.0f});
    holder->camPourPos = Anchor(world, "CamPour", t, {0.0f, height + 4.5f + pour.lift, 6.6f + pour.back},
                                {0.0f, height * 0.7f - 0.3f + pour.lift, 0.0f});
    holder->camPullUpPos =
        Anchor(world, "CamPullUp", t, {0.0f, height + 3.0f, 9.8f}, {0.0f, height + 0.6f, 0.0f});
    holder->camPhotoModePos =
        Anchor(world, "CamPhotoMode", t, {3.6f, height + 2.4f, 6.6f}, {0.0f, height * 0.5f, 0.0f});
    return holder;
}

} // namespace

CakeEntityPart::Built CakeEntityPart::Build(fe::World& world, fe::Transform* parent, const CakeModel& model,
                                            const CakeLayout& layout, const CakeBody& body, unsigned seed) {
    Built built;
    fe::GameObject* root = world.CreateObject(model.name, parent);
    fe::Transform* r = root->transform();
    built.cake = root->AddComponent<CakeEntity>();
    if (model.cakeItem) built.item = root->AddComponent<CakeItem>();
    built.cameraPoints = CameraPoints(world, r, layout.Height(), PourViewOf(model));

    auto& library = world.Service<fe::MaterialLibrary>();
    std::shared_ptr<fe::Material> stream = library.Get(CreamMaterials::Stream);
    // The cake's own: it takes each chosen cream in turn, and the pouring blobs wear it.
    std::shared_ptr<fe::Material> cream = CreamMaterials::MakeCream("DummyCream", glm::vec4(1.0f));

    built.holder = world.CreateObject("Holder", r);
    fe::Transform* holder = built.holder->transform();
    body.Attach(world, world.CreateObject("Body", holder)->transform());
    built.flow = CreamFlowSystemPart::Build(world, *holder, *r, layout, cream, seed);
    // Moulds hang off the root, not the holder, so moving or hiding the holder leaves them as they
    // are.
    for (int m = 0; m < static_cast<int>(layout.moulds.size()); ++m)
        built.moulds.push_back(CasePart::Build(world, *r, layout, m, cream, stream));

    fe::Transform* decorations = world.CreateObject("DecorationHolder", holder)->transform();
    decorations->SetLocalPosition({0.0f, 0.0f, 0.0f});
    decorations->gameObject()->AddComponent<DressFit>()->skirt = DressFit::SkirtOf(layout.Profile(0));
    WingSystemPart::Build(world, *holder, layout);
    built.stickerWait = world.CreateObject("StickerPos01", r)->transform();
    built.stickerWait->SetLocalPosition({1.2f, 0.15f, 0.7f});
    built.stickerWait->SetLocalScale(glm::vec3(StickerScale));
    built.stickerOn = world.CreateObject("StickerPos02", r)->transform();
    // Tiers are listed from the bottom up, so the last is the top; an empty list would give index
    // -1, so the layout needs at least one tier.
    int top = static_cast<int>(layout.tiers.size()) - 1;
    built.stickerOn->SetLocalPosition({0.0f, layout.SurfaceHeight(top, 0.0f) + 0.01f, 0.0f});

    // links
    CakeEntity& cake = *built.cake;
    for (const CasePart::Built& mould : built.moulds)
        cake.Cases.emplace_back(mould.mould);
    cake.CreamFlowSystem = built.flow.flow;
    cake.CameraPointHolder = built.cameraPoints;
    cake.holder = built.holder;
    cake.stickerPos_01 = built.stickerWait;
    cake.stickerPos_02 = built.stickerOn;
    cake.dummyCreamMaterial = cream;
    cake.dummyPourCreamMaterial = stream;
    // The order is one sparkle per mould, then the flow's glitter, then the body glitter if the
    // cake has it. With three moulds: 0 to 2, 3 and 4.
    for (const CasePart::Built& mould : built.moulds)
        cake.glitterParticles.emplace_back(mould.sparkle);
    cake.glitterParticles.emplace_back(built.flow.glitter);
    if (built.flow.bodyGlitter) cake.glitterParticles.emplace_back(built.flow.bodyGlitter);
    // Tiers and layers count separately: one tier with two layers is not stacked but has multiple
    // layers.
    cake.isStacked = layout.tiers.size() > 1;
    cake.hasMultipleLayer = layout.layers > 1;
    if (built.item) {
        built.item->Apply(*model.cakeItem);
        built.item->decorationHolder = decorations;
        // Each name gets its own empty object, directly under the holder rather than under
        // DecorationHolder; a repeated name makes a second object.
        for (const std::string& piece : model.cakeItem->Decorations)
            built.item->Decorations.emplace_back(world.CreateObject(piece, holder));
    }
    return built;
}

} // namespace frostova
