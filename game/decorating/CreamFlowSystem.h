#pragma once
// The cream running down the finished cake: one skinned flow mesh per cream layer, each in the cream
// chosen for it, started mould by mould by their animators at the pull-up while the texture pans on
// each mesh's own material; and the glitter that falls onto the flow and bounces less and less until
// it rests. Its number of flow meshes is the cake's number of cream layers.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/particles/ParticleCollisionModule.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>
#include <vector>

namespace fe {
class Animator;
class Material;
class ParticleSystem;
class SkinnedMeshRenderer;
} // namespace fe

namespace frostova {

class CreamFlowSystem : public fe::Component {
public:
    float particleFlowDuration = 20.0f; // the pan and the glitter damping both run this long
    float initialDamping = 0.1f;
    bool hasBodyParticle = false;
    fe::Ref<fe::ParticleSystem> bodyGlitterParticle;
    std::vector<fe::Ref<fe::ParticleSystem>> glitterParticle;
    std::vector<fe::Ref<fe::GameObject>> creamHolders;
    std::vector<fe::Ref<fe::SkinnedMeshRenderer>> creamMeshRends; // one per cream layer
    std::vector<fe::Ref<fe::Animator>> creamAnimator;             // one per mould
    std::vector<std::string> creamAnimKeys;                       // flow triggers, one picked per animator
    std::vector<fe::ParticleCollisionModule> _collisionModule;
    float _dampTime = 0.0f;
    float _panTime = 0.0f;
    fe::Tween texturePanTween;
    fe::Tween particleDampTween;

    void SetCreamMaterial(int index, std::shared_ptr<fe::Material> refMat);
    void OnGlitterPourComplete();
    void SetupFlowShaderAndParticle();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    fe::Routine _FlowAnimation();
    fe::Routine _ShaderAndParticle();
    void WritePan();
    void WriteDamping();
};

} // namespace frostova
