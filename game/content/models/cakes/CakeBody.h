#pragma once
// The visible body of a catalogue cake: a pastel sponge in the model's shape (dome, drum, fluted
// cone or capsule), taller with more cream layers, with piped cream borders. Meshes and materials
// are made once per model and shared by every spawned copy.

#include "game/content/models/ModelKit.h"
#include "game/core/CakeModel.h"

#include <memory>
#include <string>
#include <vector>

namespace frostova {

class CakeBody {
public:
    // `variant` picks the sponge colour, so neighbouring catalogue entries differ.
    CakeBody(const CakeModel& model, int variant);

    // Adds the body's parts under `root`, standing on its origin.
    void Attach(fe::World& world, fe::Transform* root) const;
    float Height() const { return height_; }

private:
    struct Piece {
        std::string name;
        std::shared_ptr<fe::Mesh> mesh;
        std::shared_ptr<fe::Material> material;
        ScenePose pose;
    };

    void BuildDome(int layers);
    void BuildDrum(int layers);
    void BuildCone(int layers);
    void BuildCapsule(int layers);
    void AddRing(float radius, float y, float thickness);

    std::shared_ptr<fe::Material> sponge_, cream_, cherry_;
    std::vector<Piece> pieces_;
    float height_ = 0.0f;
};

} // namespace frostova
