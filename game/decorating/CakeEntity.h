#pragma once
// The spawned cake's decorating state: drops the level's sticker in beside the cake and carries it on
// at the start, applies each chosen cream to its mould and flow mesh, starts each pour and decides after
// it whether another layer or mould is due, colours and times the glitter, and hides the cake's holder
// once the photo has been taken.

#include "game/core/Singleton.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace fe {
class Material;
class ParticleSystem;
} // namespace fe

namespace frostova {

class Case;
class CameraPointHolder;
class CreamFlowSystem;
class StickerEntity;

class CakeEntity : public fe::Component {
public:
    static fe::Ref<CakeEntity> instance;

    std::vector<fe::Ref<Case>> Cases; // the moulds, in pour order
    fe::Ref<frostova::CreamFlowSystem> CreamFlowSystem;
    fe::Ref<frostova::CameraPointHolder> CameraPointHolder;
    float creamPourDuration = 3.0f; // the whole cake; each layer pours for a share of it
    fe::Ref<fe::GameObject> holder;
    fe::Ref<fe::Transform> stickerPos_01; // where the sticker waits
    fe::Ref<fe::Transform> stickerPos_02; // where it sits on the cake
    fe::Ref<StickerEntity> _stickerEntity;
    // Takes the shader and properties of each chosen cream (the pour blobs wear it).
    std::shared_ptr<fe::Material> dummyCreamMaterial;
    // The pouring stream's material, shared with the hub's clock; takes each cream's colour.
    std::shared_ptr<fe::Material> dummyPourCreamMaterial;
    std::vector<fe::Ref<fe::ParticleSystem>> glitterParticles;
    bool isStacked = false;
    bool hasMultipleLayer = false;
    int creamLayerCount = 1; // set by the cream flow to its number of flow meshes
    int currentLayerIndex = 0;
    int currentCaseIndex = 0;

    void OnStickerSelect(int index);
    void OnCreamSelect(int index);
    // `OnUpdate` hears the pour's progress, 0 to 1.
    void PourCreamStart(std::function<void(float)> OnUpdate);
    void OnCreamPourComplete();
    void OnGlitterSelect(int index);
    void OnPullUp();
    void DisableHolder();

protected:
    void Awake() override { Singleton::Claim(instance, this, Singleton::Kind::LastWins); }
    void Start() override;
    void OnDestroy() override;

private:
    void SetupSticker();
    fe::Routine _GlitterWait(float seconds);
};

} // namespace frostova
