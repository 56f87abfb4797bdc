#pragma once
// One clear mould of the cake: drops into place once the sticker has landed, shows the pouring stream
// and fills its cream layers one pour at a time (reporting progress and completion to the cake),
// sparkles when glitter is chosen, and at the pull-up rises away while its cream surface sinks and a
// drip hangs from it. Hidden again when the photo has been taken.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace fe {
class MeshRenderer;
class ParticleSystem;
class Transform;
} // namespace fe

namespace frostova {

class Case : public fe::Component {
public:
    float caseSetDelay = 0.0f;                 // drop-in, rise and flow wait on it
    float creamBottomPos = 0.0f;               // local y the cream surface sinks to at the pull-up
    fe::Ref<fe::Transform> pourCreamTransform; // the stream
    fe::Ref<fe::Transform> pourParticleHolder; // swung left and right while pouring
    fe::Ref<fe::ParticleSystem> pourParticle;
    fe::Ref<fe::Transform> surface;
    std::vector<fe::Ref<fe::Transform>> surfaceCreamHolders; // one per layer; grow along local z
    std::vector<fe::Ref<fe::MeshRenderer>> creamMeshRends;   // one per layer
    fe::Ref<fe::Transform> drippingCreamHolder;
    fe::Ref<fe::MeshRenderer> dripMeshRend;
    fe::Ref<fe::ParticleSystem> surfaceParticle;
    float pourCompleteRatio = 0.0f;
    fe::Tween creamPourTween;
    fe::Sequence creamRotateSequence;
    fe::RoutineHandle creamPourRoutine;
    float bottomYPos = 0.0f;

    int CurrentLayerIndex() const { return _currentLayerIndex; }

    void SetupCone(std::function<void()> OnSetupComplete);
    void PourCreamStart(std::function<void(float)> OnUpdate);
    void PourCreamStop();
    void ScaleUpCream(float duration);
    void OnCreamSelect(int index);
    // Starts the surface sparkle; seconds the glitter stage waits, less half a second.
    float OnGlitterSelect(int index);
    void OnPullUp();
    void OnStickerPlaceComplete();
    void OnPhotoModeComplete();
    void PauseSurfaceParticle();

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    fe::Routine _PourCreamStart(std::function<void(float)> OnUpdate);
    void StartSwing();
    void OnCreamPourComplete();
    bool HasPourTimer() const { return creamPourTween.IsActive(); }

    int _currentLayerIndex = 0;
};

} // namespace frostova
