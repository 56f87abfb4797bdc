#pragma once
// The gameplay scene's stage hub: spawns the level's cake, owns the stage events every gameplay
// component listens to, takes the steps between stages that no one else takes, and runs the clock of
// the pouring-stream shader ("_PanTime").

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <string>

namespace fe {
class Material;
} // namespace fe

namespace frostova {

class CakeEntity;

class GameFlowManager : public fe::Component {
public:
    static fe::Ref<GameFlowManager> instance;

    fe::Ref<frostova::CakeEntity> CakeEntity;
    fe::Ref<fe::Transform> cakeHolder;
    // The pouring stream's material; its "_PanTime" follows the hub's clock.
    std::shared_ptr<fe::Material> creamPourMaterial;

    fe::Event<> OnGameStartEvent;
    fe::Event<> OnStickerSelectEvent;
    fe::Event<> OnStickerPlaceCompleteEvent;
    fe::Event<int> OnCreamSelect; // the cream's IngredientType value
    fe::Event<> OnCreamPourCompleteEvent;
    fe::Event<int> OnGlitterSelectEvent; // the glitter's IngredientType value
    fe::Event<> OnGlitterPourCompleteEvent;
    fe::Event<> OnGlitterPourFinishEvent;
    fe::Event<> OnReadyToPullEvent;
    fe::Event<> OnPullUpEvent;
    fe::Event<> OnPhotoModeStartEvent;
    fe::Event<> OnPhotoModeEndEvent;
    fe::Event<> OnGameCompleteEvent;
    // The order picture's name; none hides the reference panel.
    fe::Event<std::optional<std::string>> OnTargetReferenceEvent;

    // The stream shader's clock, in [0, 1); written to creamPourMaterial on every fixed step.
    float PanTime() const { return _pourShaderTime; }

    void MoveToPourStage();
    void SetTargetReference(std::optional<std::string> picture);
    void MoveToPullUpStage();
    void MoveToPhotoMode();
    void MoveToPhotoModeStage();
    void OnPhotoModeComplete();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void SpawnCake();

    float _pourShaderTime = 0.0f;
};

} // namespace frostova
