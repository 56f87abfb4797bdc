#pragma once
// Prepares the gameplay scene's environment for the current level: music, the level's environment
// material, and opening the common scene's fade panel.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace fe {
class MeshRenderer;
}

namespace frostova {

class LevelManager : public fe::Component {
public:
    static fe::Ref<LevelManager> instance;

    // Takes the level's environment material from the world's MaterialLibrary.
    fe::Ref<fe::MeshRenderer> environmentMeshRenderer;
    const std::string& AppliedMaterial() const { return appliedMaterial_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void ApplyEnvironment(const std::string& material);

    std::string appliedMaterial_;
};

} // namespace frostova
