/*
 * Connects the game flow's events to the cake's moulds and its sticker. A cream choice dresses the
 * current layer and mould, a pour is handed to that mould, and the mould calls back when it is
 * done so that the layer and mould positions can move on. Those two positions are the shared
 * state: the choice and the pour both read them, so they may change only between pours. Sticker,
 * glitter and holder steps run on tweens or a timed routine, and the sticker and glitter steps
 * report to the flow when they end.
 */
#include "game/decorating/CakeEntity.h"

#include "game/core/CommonStuff.h"
#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/decorating/Case.h"
#include "game/decorating/CreamFlowSystem.h"
#include "game/decorating/StickerEntity.h"
#include "game/gameplay_ui/UIManager.h"
#include "game/services/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/tween/TransformTweens.h"

namespace frostova {

fe::Ref<CakeEntity> CakeEntity::instance;

void CakeEntity::Start() {
    if (GameFlowManager* flow = GameFlowManager::instance) {
        flow->OnGlitterSelectEvent.Subscribe(this, &CakeEntity::OnGlitterSelect);
        flow->OnPullUpEvent.Subscribe(this, &CakeEntity::OnPullUp);
        flow->OnCreamSelect.Subscribe(this, &CakeEntity::OnCreamSelect);
        flow->OnPhotoModeEndEvent.Subscribe(this, &CakeEntity::DisableHolder);
    }
    // The sticker's name comes from the current level's data, which is read through the game
    // manager.
    if (GameManager::instance) SetupSticker();
}

void CakeEntity::OnDestroy() {
    // The flow manager may already be gone when the scene is torn down, and then there is nothing
    // to unsubscribe from.
    GameFlowManager* flow = GameFlowManager::instance;
    if (!flow) return;
    flow->OnGlitterSelectEvent.Unsubscribe(this, &CakeEntity::OnGlitterSelect);
    flow->OnPullUpEvent.Unsubscribe(this, &CakeEntity::OnPullUp);
    flow->OnCreamSelect.Unsubscribe(this, &CakeEntity::OnCreamSelect);
    flow->OnPhotoModeEndEvent.Unsubscribe(this, &CakeEntity::DisableHolder);
}

// --- sticker

void CakeEntity::SetupSticker() {
    fe::World& world = gameObject()->OwnerWorld();
    const std::string& name = GameManager::GetCurrentLevelData().StickerItem;
    auto prefab = world.Prefabs().Find(name);
    if (!prefab) {
        fe::Log::Error("sticker model '{}' is not registered", name);
        // _stickerEntity stays unset here, which OnStickerSelect checks before it moves anything.
        return;
    }
    fe::GameObject* object = world.Instantiate(*prefab, stickerPos_01.Get());
    _stickerEntity = object ? object->GetComponent<StickerEntity>() : nullptr;
    if (!_stickerEntity) return;

    // The callbacks run later, when the sticker may have been destroyed, so they capture a Ref and
    // test it instead of holding a plain pointer.
    fe::Ref<StickerEntity> sticker = _stickerEntity;
    fe::Transform* t = sticker->transform();
    // The drop-in targets the sticker's transform, so the start tap can complete it at once.
    fe::TweenManager::Current()
        .CreateSequence()
        .AppendCallback([sticker] {
            if (!sticker) return;
            sticker->ToggleVisual(false);
            fe::Transform* st = sticker->transform();
            // Lifts the sticker by 1 so that the relative move of -1 ends exactly in its slot: a
            // local y of 0 becomes 1 and then 0 again. Dropping either half would leave it one
            // unit off.
            st->SetLocalPosition(st->LocalPosition() + glm::vec3(0.0f, 1.0f, 0.0f));
        })
        .AppendInterval(0.6f)
        .Append(fe::TweenLocalMoveAxis(t, fe::Axis::Y, -1.0f, 0.4f)
                    .SetRelative()
                    .SetDelay(0.1f)
                    .SetEase(fe::Ease::OutQuint)
                    .OnStart([sticker] {
                        // The sticker stays hidden through the 0.6 second wait and appears only as
                        // its fall begins.
                        if (!sticker) return;
                        sticker->ToggleVisual(true);
                        sticker->Bob();
                    }))
        .SetTarget(t);
}

void CakeEntity::OnStickerSelect(int /*index*/) {
    if (!_stickerEntity || !stickerPos_02) return;
    // The pour stage is opened by the move's completion, so it cannot begin while the sticker is
    // still on its way.
    fe::TweenMove(_stickerEntity->transform(), stickerPos_02->Position(), 0.4f)
        .OnStart([] {
            if (AudioManager::instance) AudioManager::instance->PlayStickerAttachSound();
        })
        .OnComplete([] {
            if (GameFlowManager::instance) GameFlowManager::instance->MoveToPourStage();
        });
}

// --- creams

void CakeEntity::OnCreamSelect(int index) {
    const auto& entry = GameManager::GetMasterData().CreamOptions.at(static_cast<std::size_t>(index));
    std::shared_ptr<fe::Material> cream =
        gameObject()->OwnerWorld().Service<fe::MaterialLibrary>().Get(entry.creamMaterial);
    if (dummyCreamMaterial) {
        // The dummy material is changed in place rather than replaced, so everything already
        // wearing it shows the new cream without being reassigned.
        dummyCreamMaterial->SetShader(cream->ShaderProgram());
        dummyCreamMaterial->CopyPropertiesFrom(*cream);
    }
    if (dummyPourCreamMaterial) dummyPourCreamMaterial->SetColor(entry.color);
    // The flow mesh is picked by layer and the mould by case, two separate positions; both were
    // set by the end of the previous pour.
    if (CreamFlowSystem) CreamFlowSystem->SetCreamMaterial(currentLayerIndex, cream);
    Cases.at(static_cast<std::size_t>(currentCaseIndex))->OnCreamSelect(index);
}

void CakeEntity::PourCreamStart(std::function<void(float)> OnUpdate) {
    if (CommonStuff::instance) CommonStuff::instance->ToggleMetaballRendering(true, 0.0f);
    Cases.at(static_cast<std::size_t>(currentCaseIndex))->PourCreamStart(std::move(OnUpdate));
}

void CakeEntity::OnCreamPourComplete() {
    // The mould starts a burst of 5 seconds, while a whole cake pours for 3 by default, so the
    // rest of the burst has to be cut off here.
    if (Utility::instance) Utility::instance->StopMultipleHaptic();
    int lastCase = static_cast<int>(Cases.size()) - 1;
    // The cake is finished only when both the layer and the mould are the last. With 2 layers in 1
    // mould, the first pour moves the layer from 0 to 1 and shows the creams again; the second
    // raises the completion event.
    if (currentLayerIndex == creamLayerCount - 1 && currentCaseIndex == lastCase) {
        if (GameFlowManager::instance) GameFlowManager::instance->OnCreamPourCompleteEvent.Raise();
        if (CommonStuff::instance) CommonStuff::instance->ToggleMetaballRendering(false, 2.0f);
        return;
    }
    if (currentLayerIndex < creamLayerCount - 1) {
        ++currentLayerIndex;
        if (UIManager::instance) UIManager::instance->ShowCreamOptions();
    }
    if (currentCaseIndex < lastCase) {
        ++currentCaseIndex;
        if (UIManager::instance) UIManager::instance->ShowCreamOptions();
    }
}

// --- glitter

void CakeEntity::OnGlitterSelect(int index) {
    const auto& entry = GameManager::GetMasterData().GlitterOptions.at(static_cast<std::size_t>(index));
    for (auto& particles : glitterParticles)
        if (particles) particles->main.startColor = fe::MinMaxGradient::RandomColor(entry.color);
    // The mould returns its particle duration less 0.5, so adding 0.5 waits the full length: 3
    // seconds give 2.5 + 0.5 = 3. A mould without particles returns 0 and the wait is 0.5.
    float d = Cases.at(0)->OnGlitterSelect(index) + 0.5f;
    StartRoutine(_GlitterWait(d));
}

fe::Routine CakeEntity::_GlitterWait(float seconds) {
    co_await fe::Wait(seconds);
    if (GameFlowManager::instance) GameFlowManager::instance->OnGlitterPourCompleteEvent.Raise();
}

// --- pull-up and the end

void CakeEntity::OnPullUp() {
    if (AudioManager::instance) AudioManager::instance->PlayGlitterSound();
}

void CakeEntity::DisableHolder() {
    if (!holder) return;
    fe::Ref<fe::GameObject> hidden = holder;
    // The holder shrinks to half size and goes inactive about 0.51 seconds after the event.
    fe::TweenScale(holder->transform(), 0.5f, 0.01f).SetDelay(0.5f).OnComplete([hidden] {
        if (hidden) hidden->SetActive(false);
    });
}

} // namespace frostova
