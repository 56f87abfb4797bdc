#pragma once
// A buyable object of the shop scene. Not bought, it is hidden, and shown in its see-through preview
// material while the upgrade menu is open; bought, it wears its real material for good. The component
// sits on an object that stays active; the renderer's own object is what shows and hides.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace fe {
class Material;
class MeshRenderer;
class ParticleSystem;
} // namespace fe

namespace frostova {

class UpgradableItem : public fe::Component {
public:
    int index = 0;
    std::shared_ptr<fe::Material> dummyMaterial;    // the preview
    std::shared_ptr<fe::Material> originalMaterial; // the real one
    fe::Ref<fe::MeshRenderer> meshRenderer;
    float uiOffsetY = 0.0f; // world offset of the price tag from this object
    float uiOffsetX = 0.0f;
    fe::Ref<fe::ParticleSystem> unlockParticle;
    bool isUnlocked = false;

    void Initialize(int _index, bool isPurchased);
    void Unlock();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnUpgradeMenuToggle(bool state);
    void Show(bool shown);
};

} // namespace frostova
