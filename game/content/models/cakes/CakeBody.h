#pragma once
// The visible body of a catalogue cake: a matte pastel sponge tier by tier in the layout's shapes,
// with a piped cream border at the foot of each tier. Meshes and materials are made once per model
// and shared by every spawned copy.

#include "game/content/models/ModelKit.h"
#include "game/content/models/cakes/CakeLayout.h"

#include <memory>
#include <string>
#include <vector>

namespace frostova {

class CakeBody {
public:
    // `variant` picks the sponge colour, so neighbouring catalogue entries differ.
    CakeBody(const CakeLayout& layout, int variant);

    // Adds the body's parts under `root`, standing on its origin.
    void Attach(fe::World& world, fe::Transform* root) const;
    float Height() const { return height_; }

private:
    struct Piece {
        std::string name;
        std::shared_ptr<fe::Mesh> mesh, coarse; // coarse: drawn when the cake is small on screen
        std::shared_ptr<fe::Material> material;
        ScenePose pose;
    };

    std::shared_ptr<fe::Material> sponge_, cream_;
    std::vector<Piece> pieces_;
    float height_ = 0.0f;
};

} // namespace frostova
