#include "game/content/models/cakes/CakeBody.h"

#include "game/content/models/Palette.h"

#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

namespace frostova {

namespace {

const fe::LatheOptions kSmooth{.segments = 72, .hardEdgeDegrees = 80.0f, .radiusScale = {}};
const fe::LatheOptions kCoarse{.segments = 40, .hardEdgeDegrees = 80.0f, .radiusScale = {}};

} // namespace

CakeBody::CakeBody(const CakeLayout& layout, int variant)
    : sponge_(ModelKit::Pastel(
          Palette::CakeSponges[static_cast<std::size_t>(variant) % Palette::CakeSponges.size()], 0.15f)),
      cream_(ModelKit::Pastel(Palette::Cream, 0.55f)) {
    for (int i = 0; i < static_cast<int>(layout.tiers.size()); ++i) {
        const CakeTier& tier = layout.tiers[static_cast<std::size_t>(i)];
        const std::vector<glm::vec2> profile = layout.Profile(i);
        pieces_.push_back({"Sponge" + std::to_string(i),
                           fe::MeshFactory::Lathe(profile, kSmooth),
                           fe::MeshFactory::Lathe(profile, kCoarse),
                           sponge_,
                           {}});
        // Piped cream round the foot of every tier: the cake reads as a cake at any size.
        float thickness = tier.shape == TierShape::Bun ? 0.06f : 0.055f;
        pieces_.push_back({"CreamBorder" + std::to_string(i),
                           fe::MeshFactory::Torus(tier.radius - 0.01f, thickness, 72, 14),
                           fe::MeshFactory::Torus(tier.radius - 0.01f, thickness, 40, 8),
                           cream_,
                           {{0.0f, layout.TierBase(i) + thickness * 0.8f, 0.0f}}});
    }
    height_ = layout.Height();
}

void CakeBody::Attach(fe::World& world, fe::Transform* root) const {
    for (const Piece& piece : pieces_)
        ModelKit::Part(world, piece.name, piece.mesh, piece.material, root, piece.pose)
            ->SetFarMesh(piece.coarse, ModelKit::kCoarseCakeBelowPixels);
}

} // namespace frostova
