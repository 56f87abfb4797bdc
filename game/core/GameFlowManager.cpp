/*
 * Drives the gameplay scene from stage to stage. Start subscribes the hub to its own events, so
 * whoever raises them moves the game on: the end of the glitter pour leads to the pull-up, the
 * pull-up to photo mode, and the end of photo mode switches post-processing off. MoveToPourStage
 * and SetTargetReference are called directly and raise events themselves.
 */
#include "game/core/GameFlowManager.h"

#include "game/core/CommonStuff.h"
#include "game/core/GameManager.h"
#include "game/core/Singleton.h"
#include "game/decorating/CakeEntity.h"
#include "game/gameplay_ui/CameraManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"

namespace frostova {

fe::Ref<GameFlowManager> GameFlowManager::instance;

void GameFlowManager::Awake() {
    Singleton::Claim(instance, this, Singleton::Kind::LastWins);
}

// The hub's handlers are in place before the cake is spawned.
void GameFlowManager::Start() {
    OnGlitterPourCompleteEvent.Subscribe(this, &GameFlowManager::MoveToPullUpStage);
    OnPullUpEvent.Subscribe(this, &GameFlowManager::MoveToPhotoMode);
    OnPhotoModeEndEvent.Subscribe(this, &GameFlowManager::OnPhotoModeComplete);
    SpawnCake();
    if (CommonStuff::instance) CommonStuff::instance->ToggleTopHolder(true, false);
}

void GameFlowManager::SpawnCake() {
    if (!GameManager::instance) return;
    const LevelData& level = GameManager::GetCurrentLevelData();
    fe::World& world = gameObject()->OwnerWorld();
    auto prefab = world.Prefabs().Find(level.cake);
    if (!prefab) {
        fe::Log::Error("cake model '{}' is not registered", level.cake);
        return;
    }
    // The cake is parented to cakeHolder, then its local position and scale are reset, so the
    // holder alone decides where it stands and how large it is.
    fe::GameObject* cake = world.Instantiate(*prefab, cakeHolder.Get());
    if (!cake) return;
    cake->transform()->SetLocalPosition(glm::vec3(0.0f));
    cake->transform()->SetLocalScale(glm::vec3(1.0f));
    // The type is written with its namespace because the member CakeEntity hides the class name
    // here.
    CakeEntity = cake->GetComponent<frostova::CakeEntity>();
    // Reached only once the cake is placed and CakeEntity assigned; a failed spawn leaves the
    // camera uninitialised.
    if (CameraManager::instance) CameraManager::instance->InitCamera();
}

void GameFlowManager::FixedUpdate() {
    // With steps of 0.3 the clock reads 0.3, 0.6, 0.9 and then 0, because 1.2 has passed the end.
    _pourShaderTime += fe::Time::DeltaTime();
    if (_pourShaderTime >= 1.0f) _pourShaderTime = 0.0f; // to 0, not to the remainder
    if (creamPourMaterial) creamPourMaterial->SetFloat("_PanTime", _pourShaderTime);
}

void GameFlowManager::MoveToPourStage() {
    OnStickerPlaceCompleteEvent.Raise();
    if (CameraManager::instance) CameraManager::instance->MoveToPourStage();
}

void GameFlowManager::SetTargetReference(std::optional<std::string> picture) {
    OnTargetReferenceEvent.Raise(std::move(picture));
}

void GameFlowManager::MoveToPullUpStage() {
    if (CameraManager::instance) CameraManager::instance->MoveToPullUpStage();
}

// The top bar goes at once, while the photo stage itself waits 4 seconds.
void GameFlowManager::MoveToPhotoMode() {
    if (CommonStuff::instance) CommonStuff::instance->ToggleTopHolder(false, true);
    Invoke(&GameFlowManager::MoveToPhotoModeStage, 4.0f);
}

// Listeners hear of the photo stage before post-processing comes on; OnPhotoModeComplete is the
// matching switch-off.
void GameFlowManager::MoveToPhotoModeStage() {
    OnPhotoModeStartEvent.Raise();
    if (CommonStuff::instance) CommonStuff::instance->TogglePostProcessing(true);
}

void GameFlowManager::OnPhotoModeComplete() {
    if (CommonStuff::instance) CommonStuff::instance->TogglePostProcessing(false);
}

} // namespace frostova
