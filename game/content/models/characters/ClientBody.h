#pragma once
// The body of one client, built to the rig the character clips animate: a torso ("Body") carrying the
// head ("Body/Head") and arms ("Body/ArmL", "Body/ArmR"), and two legs ("LegL", "LegR") beside it.
// Each part is one vertex-coloured mesh; meshes are made once per look and shared by every copy.
// The client faces -z, its right hand on +x; feet stand on the origin.

#include "game/content/models/characters/ClientLook.h"

#include "engine/anim/CharacterClips.h"
#include "engine/core/WorldFwd.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace frostova {

class ClientBody {
public:
    static constexpr float kHeight = 1.55f; // to the top of the head
    explicit ClientBody(const ClientLook& look);

    // Adds the parts under `root`.
    void Attach(fe::World& world, fe::Transform* root) const;
    static fe::CharacterRig Rig();

private:
    struct Parts {
        std::shared_ptr<fe::Mesh> torso, head, armLeft, armRight, leg;
    };
    // `detail` 1 up close; lower cuts every round piece into fewer segments.
    static Parts Build(const ClientLook& look, float detail);
    static std::shared_ptr<fe::Mesh> BuildTorso(const ClientLook& look, float detail);
    static std::shared_ptr<fe::Mesh> BuildHead(const ClientLook& look, float detail);
    static std::shared_ptr<fe::Mesh> BuildArm(const ClientLook& look, float side, float detail);
    static std::shared_ptr<fe::Mesh> BuildLeg(const ClientLook& look, float detail);

    std::shared_ptr<fe::Material> material_;
    Parts near_, far_; // the far stand-in is drawn while a part spans few pixels
};

} // namespace frostova
