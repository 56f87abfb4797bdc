#include "game/content/models/cakes/CakeBody.h"

#include "game/content/models/Palette.h"

#include "engine/render/MeshFactory.h"

#include <algorithm>

namespace frostova {

namespace {

const fe::LatheOptions kSmooth{.segments = 64, .hardEdgeDegrees = 80.0f, .radiusScale = {}};

} // namespace

CakeBody::CakeBody(const CakeModel& model, int variant)
    : sponge_(ModelKit::Pastel(Palette::Sponges[static_cast<std::size_t>(variant) % Palette::Sponges.size()],
                               0.4f)),
      cream_(ModelKit::Pastel(Palette::Cream, 0.5f)), cherry_(ModelKit::Pastel(Palette::Cherry, 0.9f)) {
    int layers = std::clamp(model.cakeItem ? model.cakeItem->LayerCount : 1, 1, 4);
    switch (model.shape) {
    case CakeType::HalfSphere:
        BuildDome(layers);
        break;
    case CakeType::Cylinder:
        BuildDrum(layers);
        break;
    case CakeType::Cone:
        BuildCone(layers);
        break;
    case CakeType::Capsule:
        BuildCapsule(layers);
        break;
    }
    // A cherry on every cake: it reads as a cake at any size.
    pieces_.push_back(
        {"Cherry", fe::MeshFactory::Sphere(0.16f, 24, 14), cherry_, {{0.0f, height_ + 0.12f, 0.0f}}});
}

void CakeBody::Attach(fe::World& world, fe::Transform* root) const {
    for (const Piece& piece : pieces_)
        ModelKit::Part(world, piece.name, piece.mesh, piece.material, root, piece.pose);
}

void CakeBody::AddRing(float radius, float y, float thickness) {
    pieces_.push_back(
        {"CreamRing", fe::MeshFactory::Torus(radius, thickness, 64, 16), cream_, {{0.0f, y, 0.0f}}});
}

void CakeBody::BuildDome(int layers) {
    float squash = 0.8f + 0.25f * static_cast<float>(layers - 1);
    pieces_.push_back({"Sponge",
                       fe::MeshFactory::Hemisphere(1.0f, 64, 20),
                       sponge_,
                       {.position = {}, .euler = {}, .scale = {1.0f, squash, 1.0f}}});
    AddRing(1.0f, 0.04f, 0.1f);
    height_ = squash;
}

void CakeBody::BuildDrum(int layers) {
    const float layerHeight = 0.42f;
    height_ = layerHeight * static_cast<float>(layers) + 0.2f;
    pieces_.push_back({"Sponge",
                       fe::MeshFactory::Lathe(ModelKit::RoundedTier(0.95f, height_, 0.1f), kSmooth),
                       sponge_,
                       {}});
    AddRing(0.96f, 0.05f, 0.08f);
    for (int i = 1; i < layers; ++i)
        AddRing(0.955f, 0.1f + layerHeight * static_cast<float>(i), 0.045f);
    AddRing(0.86f, height_, 0.08f);
}

void CakeBody::BuildCone(int layers) {
    height_ = 0.9f + 0.25f * static_cast<float>(layers);
    fe::ConeOptions fluted{.segments = 80, .closed = true, .flutes = 10, .fluteDepth = 0.12f};
    pieces_.push_back({"Sponge",
                       fe::MeshFactory::Cone(1.05f, 0.42f, height_, fluted),
                       sponge_,
                       {{0.0f, height_ * 0.5f, 0.0f}}});
    AddRing(1.0f, 0.05f, 0.08f);
    pieces_.push_back({"CreamTop",
                       fe::MeshFactory::Hemisphere(0.42f, 40, 12),
                       cream_,
                       {.position = {0.0f, height_, 0.0f}, .euler = {}, .scale = {1.0f, 0.6f, 1.0f}}});
    height_ += 0.25f;
}

void CakeBody::BuildCapsule(int layers) {
    const float radius = 0.66f;
    height_ = 1.45f + 0.25f * static_cast<float>(layers - 1);
    pieces_.push_back({"Sponge",
                       fe::MeshFactory::Capsule(radius, height_, 48, 12),
                       sponge_,
                       {{0.0f, height_ * 0.5f, 0.0f}}});
    AddRing(radius * 0.92f, 0.16f, 0.08f);
}

} // namespace frostova
