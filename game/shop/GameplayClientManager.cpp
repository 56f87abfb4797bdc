#include "game/shop/GameplayClientManager.h"

#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/scoring/AccuracyManager.h"
#include "game/shop/ClientEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace frostova {

void GameplayClientManager::Start() {
    if (GameFlowManager* flow = GameFlowManager::instance)
        flow->OnPhotoModeEndEvent.Subscribe(this, &GameplayClientManager::SpawnClient);
}

void GameplayClientManager::OnDestroy() {
    if (GameFlowManager* flow = GameFlowManager::instance)
        flow->OnPhotoModeEndEvent.Unsubscribe(this, &GameplayClientManager::SpawnClient);
    if (client_)
        if (auto* tweens = gameObject()->OwnerWorld().FindService<fe::TweenManager>())
            tweens->KillTarget(client_->transform());
}

void GameplayClientManager::SpawnClient() {
    // The gameplay scene opened on its own has no queue behind it: nobody ordered, nobody shows.
    if (!GameManager::instance || GameManager::instance->clientIndexList.empty()) return;
    const auto& models = GameManager::GetMasterData().ClientPrefabs;
    auto index = static_cast<std::size_t>(GameManager::instance->clientIndexList.front());
    if (index >= models.size()) return;
    fe::World& world = gameObject()->OwnerWorld();
    auto prefab = world.Prefabs().Find(models[index]);
    if (!prefab) {
        fe::Log::Error("SpawnClient: client model '{}' is not registered", models[index]);
        return;
    }
    fe::GameObject* object = world.Instantiate(*prefab, transform());
    fe::Transform* t = object->transform();
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    client_ = object->GetComponent<ClientEntity>();
    bool isHappy = AccuracyManager::starCount > 1;
    if (client_) {
        client_->Reaction(isHappy);
        // The results screen comes up at once over this view and its veil would let the bubble show
        // through beside the photo: the reaction plays in the body alone.
        if (client_->dialogHolder) client_->dialogHolder->gameObject()->SetActive(false);
    }

    glm::vec3 scale = t->LocalScale();
    t->SetLocalScale(glm::vec3(0.0f));
    fe::TweenScale(t, scale, 0.3f).SetDelay(0.2f).SetEase(fe::Ease::OutBack).OnComplete([this] {
        if (AccuracyManager::starCount > 1 && confettiParticle) confettiParticle->Play();
    });
}

} // namespace frostova
