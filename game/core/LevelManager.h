#pragma once
// Prepares the gameplay scene's environment for the current level: music, the level's environment
// material, and opening the common scene's fade panel.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace frostova {

class LevelManager : public fe::Component {
public:
    static fe::Ref<LevelManager> instance;

    // Puts a material on the environment's mesh renderer; the content binds it to the scene's
    // environment once that is drawn. Unbound, the applied name is only remembered.
    std::function<void(const std::string& material)> environmentMeshRenderer;
    const std::string& AppliedMaterial() const { return appliedMaterial_; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::string appliedMaterial_;
};

} // namespace frostova
