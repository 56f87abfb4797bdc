#include "game/gameplay_ui/UIManager.h"

#include "game/core/GameFlowManager.h"
#include "game/core/GameManager.h"
#include "game/decorating/CakeEntity.h"
#include "game/gameplay_ui/CameraManager.h"
#include "game/gameplay_ui/UICreamButton.h"
#include "game/gameplay_ui/UIGlitterButton.h"
#include "game/services/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace frostova {

fe::Ref<UIManager> UIManager::instance;

namespace {

void Fade(fe::Ref<fe::CanvasGroup>& group, float alpha, float duration) {
    if (group) fe::TweenAlpha(group.Get(), alpha, duration);
}

void Blocks(fe::Ref<fe::CanvasGroup>& group, bool blocks) {
    if (group) group->SetBlocksRaycasts(blocks);
}

void Show(fe::Ref<fe::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Slides a panel's background in from below.
void SlideIn(fe::Ref<fe::Image>& background) {
    if (!background) return;
    // The cast is unchecked: the background's transform has to be a RectTransform.
    auto* rect = static_cast<fe::RectTransform*>(background->transform());
    rect->SetAnchoredPosition({0.0f, -500.0f});
    fe::TweenAnchorPosY(rect, 0.0f, 0.3f);
}

} // namespace

void UIManager::Start() {
    if (levelCountText && GameManager::instance)
        levelCountText->SetText(LevelLabel(GameManager::GetPlayedLevel()));
    if (mainMenuCanvasGroup) {
        // The menu stays invisible and deaf to presses until OnMainMenuShown, so the start button
        // cannot be hit during the fade.
        mainMenuCanvasGroup->SetAlpha(0.0f);
        mainMenuCanvasGroup->SetBlocksRaycasts(false);
    }
    for (auto* group : {&creamPourSliderCanvasGroup, &creamOptionCanvasGroup, &glitterOptionCanvasGroup})
        if (*group) (*group)->SetAlpha(0.0f);
    // Unseen panels take no presses until their stage shows them.
    Blocks(creamOptionCanvasGroup, false);
    Blocks(glitterOptionCanvasGroup, false);
    if (GameFlowManager* flow = GameFlowManager::instance) {
        flow->OnStickerPlaceCompleteEvent.Subscribe(this, &UIManager::OnStickerPlaceComplete);
        flow->OnCreamPourCompleteEvent.Subscribe(this, &UIManager::OnCreamPourComplete);
        flow->OnGlitterPourCompleteEvent.Subscribe(this, &UIManager::OnGlitterPourComplete);
    }
    ShowMainMenu();
}

void UIManager::OnDestroy() {
    auto& tweens = gameObject()->OwnerWorld().Service<fe::TweenManager>();
    // These two carry the endless loops from PulseStart, which would otherwise go on running
    // against them.
    for (fe::Object* target : std::initializer_list<fe::Object*>{startButtonRect.Get(), tapToStartText.Get()})
        if (target) tweens.KillTarget(target);
    if (GameFlowManager* flow = GameFlowManager::instance) {
        flow->OnStickerPlaceCompleteEvent.Unsubscribe(this, &UIManager::OnStickerPlaceComplete);
        flow->OnCreamPourCompleteEvent.Unsubscribe(this, &UIManager::OnCreamPourComplete);
        flow->OnGlitterPourCompleteEvent.Unsubscribe(this, &UIManager::OnGlitterPourComplete);
    }
}

std::string UIManager::LevelLabel(int playedLevels) {
    return "LEVEL " + fe::NumberFormat::TwoDigits(std::int64_t{playedLevels} + 1);
}

// --- main menu

void UIManager::ShowMainMenu() {
    if (startButtonRect) startButtonRect->SetLocalScale(glm::vec3(0.0f));
    if (!mainMenuCanvasGroup) return;
    // The 0.25 s delay and 0.3 s fade put OnMainMenuShown at about 0.55 s. The lambda tests its
    // Ref because the HUD may be gone by then.
    fe::TweenAlpha(mainMenuCanvasGroup.Get(), 1.0f, 0.3f).SetDelay(0.25f).OnComplete([self = fe::Ref(this)] {
        if (self) self->OnMainMenuShown();
    });
}

void UIManager::OnMainMenuShown() {
    if (GameFlowManager::instance && GameManager::instance)
        GameFlowManager::instance->SetTargetReference(GameManager::GetCurrentLevelData().TargetThumbnail);
    Blocks(mainMenuCanvasGroup, true);
    if (!startButtonRect) return;
    // The pulse has to wait for this pop-in, since both animate the same scale.
    fe::TweenScale(startButtonRect.Get(), 1.0f, 0.5f)
        .SetEase(fe::Ease::OutBack)
        .OnComplete([self = fe::Ref(this)] {
            if (self) self->PulseStart();
        });
}

void UIManager::PulseStart() {
    // Swings between 1 and 1.03 until OnClickStart or OnDestroy kills it.
    if (startButtonRect) fe::TweenScale(startButtonRect.Get(), 1.03f, 0.3f).SetLoops(-1, fe::LoopType::Yoyo);
    if (tapToStartText) fe::TweenAlpha(tapToStartText.Get(), 0.7f, 0.2f).SetLoops(-1, fe::LoopType::Yoyo);
}

void UIManager::OnClickStart() {
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
    if (GameManager::instance) GameManager::instance->OnGameStart();
    auto& tweens = gameObject()->OwnerWorld().Service<fe::TweenManager>();
    if (startButtonRect) {
        // The pulse is stopped first, then the button's parent is switched off, which takes the
        // whole container away and not just the button.
        tweens.KillTarget(startButtonRect.Get());
        if (startButtonRect->Parent()) startButtonRect->Parent()->gameObject()->SetActive(false);
    }
    Show(levelCountHolder, false);
    if (tapToStartText) tweens.KillTarget(tapToStartText.Get());
    GameFlowManager* flow = GameFlowManager::instance;
    if (!flow) return;
    // Listeners hear that the game has started before they are told to begin the sticker stage.
    flow->OnGameStartEvent.Raise();
    flow->OnStickerSelectEvent.Raise();
}

// --- creams

void UIManager::OnStickerPlaceComplete() {
    Fade(creamOptionCanvasGroup, 1.0f, 0.2f);
    Blocks(creamOptionCanvasGroup, true);
    Show(creamOptionsHolder, true);
    Fade(creamPourSliderCanvasGroup, 1.0f, 0.3f);
    SetupCreamUIOptions();
}

void UIManager::SetupCreamUIOptions() {
    Blocks(creamOptionCanvasGroup, true);
    if (!GameManager::instance || !creamOptionsHolder) return;
    fe::World& world = gameObject()->OwnerWorld();
    const LevelData& level = GameManager::GetCurrentLevelData();
    const LevelDataContainer& master = GameManager::GetMasterData();
    for (std::size_t i = 0; i < level.CreamOptions.size(); ++i) {
        // The level's enum value doubles as the position in the master list. The at() call throws
        // if the master data has no such entry.
        const auto& entry = master.CreamOptions.at(static_cast<std::size_t>(level.CreamOptions[i]));
        auto prefab = world.Prefabs().Find(entry.creamButton);
        fe::GameObject* object =
            prefab ? world.Instantiate(*prefab, creamOptionsHolder->transform()) : nullptr;
        UICreamButton* button = object ? object->GetComponent<UICreamButton>() : nullptr;
        if (!button) {
            // A missing prefab and a prefab without a UICreamButton both end here; the error is
            // logged and the remaining creams are still set up.
            fe::Log::Error("cream button '{}' is not registered", entry.creamButton);
            continue;
        }
        creamOptionBtns.emplace_back(button);
        // The button keeps its position in the level's list, not the enum value; OnCreamSelect
        // uses that position to find the cream again.
        button->Initialize(static_cast<int>(i));
    }
    SlideIn(creamBG);
    int layers = CakeEntity::instance ? CakeEntity::instance->creamLayerCount : 0;
    // Two layers pick bar 0 and three pick bar 1. Other counts, including the 0 used when there is
    // no cake, show no bar.
    std::size_t bar = layers == 3 ? 1 : 0;
    if ((layers == 2 || layers == 3) && bar < creamBars.size() && creamBars[bar])
        creamBars[bar]->SetActive(true);
}

void UIManager::ShowCreamOptions() {
    Blocks(creamOptionCanvasGroup, true);
    if (creamBG) creamBG->gameObject()->SetActive(true);
    Fade(creamOptionCanvasGroup, 1.0f, 0.2f);
    // ToggleVisual(true) replays the pop-in, except that a used button switches itself off on
    // levels offering more than three creams.
    for (auto& button : creamOptionBtns)
        if (button) button->ToggleVisual(true);
}

void UIManager::OnCreamSelect(int index) {
    Blocks(creamOptionCanvasGroup, false); // no second choice while this one pours
    // The pressed button is left out, so it stays at full size and goes only with the panel's
    // fade.
    for (std::size_t i = 0; i < creamOptionBtns.size(); ++i)
        if (static_cast<int>(i) != index && creamOptionBtns[i]) creamOptionBtns[i]->ToggleVisual(false);
    if (GameManager::instance && CakeEntity::instance) {
        // UICreamButton calls this before it starts the pour, so the index read here belongs to
        // the layer about to be filled.
        auto layer = static_cast<std::size_t>(CakeEntity::instance->currentLayerIndex);
        // Two lookups lead to the colour: the button's position gives the level's cream, and that
        // cream's enum value gives the master entry.
        auto cream = GameManager::GetCurrentLevelData().CreamOptions.at(static_cast<std::size_t>(index));
        if (layer < creamSliderImages.size() && creamSliderImages[layer])
            creamSliderImages[layer]->SetColor(
                GameManager::GetMasterData().CreamOptions.at(static_cast<std::size_t>(cream)).color);
    }
    if (creamOptionCanvasGroup) {
        fe::Ref<fe::GameObject> panel = creamOptionCanvasGroup->gameObject();
        // The panel is switched off only once it is invisible. The lambda holds the panel itself,
        // so it does not depend on the HUD still being there.
        fe::TweenAlpha(creamOptionCanvasGroup.Get(), 0.0f, 0.3f).OnComplete([panel] {
            if (panel) panel->SetActive(false);
        });
    }
}

void UIManager::UpdatePourSlider(float value) {
    CakeEntity* cake = CakeEntity::instance;
    if (!cake) return;
    auto n = static_cast<float>(cake->creamLayerCount);
    int k = cake->currentLayerIndex;
    // Each layer owns an equal share of the bar, and slider k starts where the one before it ends.
    // With 3 layers, k = 1 and value 0.5, the result is 0.167 + 0.333 = 0.5; the same layer ends
    // at 0.667.
    if (k < static_cast<int>(creamPourSlider.size()) && creamPourSlider[static_cast<std::size_t>(k)])
        creamPourSlider[static_cast<std::size_t>(k)]->SetValue(value / n + static_cast<float>(k) / n);
}

void UIManager::OnCreamPourComplete() {
    // The holder appears 0.6 s later, while the buttons are created right away, so they are
    // already in place under it.
    StartRoutine(_ShowGlitterHolder());
    Fade(creamPourSliderCanvasGroup, 0.0f, 0.2f);
    if (GameManager::instance && GameManager::GetCurrentLevelData().hasGlitters)
        SetupGlitterUIOptions();
    else if (GameFlowManager::instance)
        GameFlowManager::instance->OnGlitterPourCompleteEvent.Raise(); // no glitter stage
}

// --- glitter

fe::Routine UIManager::_ShowGlitterHolder() {
    co_await fe::Wait(0.6f);
    Show(glitterOptionsHolder, true);
}

void UIManager::SetupGlitterUIOptions() {
    Blocks(glitterOptionCanvasGroup, true);
    Fade(glitterOptionCanvasGroup, 1.0f, 0.3f);
    // Builds the buttons as the cream setup does. GameManager::instance is not tested here because
    // OnCreamPourComplete, the one caller, has already done so.
    if (!glitterOptionsHolder) return;
    fe::World& world = gameObject()->OwnerWorld();
    const LevelData& level = GameManager::GetCurrentLevelData();
    const LevelDataContainer& master = GameManager::GetMasterData();
    for (std::size_t i = 0; i < level.GlitterOptions.size(); ++i) {
        const auto& entry = master.GlitterOptions.at(static_cast<std::size_t>(level.GlitterOptions[i]));
        auto prefab = world.Prefabs().Find(entry.glitterButton);
        fe::GameObject* object =
            prefab ? world.Instantiate(*prefab, glitterOptionsHolder->transform()) : nullptr;
        UIGlitterButton* button = object ? object->GetComponent<UIGlitterButton>() : nullptr;
        if (!button) {
            fe::Log::Error("glitter button '{}' is not registered", entry.glitterButton);
            // One unusable entry costs only its own button; the loop goes on with the next
            // glitter.
            continue;
        }
        glitterOptionBtns.emplace_back(button);
        button->Initialize(static_cast<int>(i));
    }
    SlideIn(glitterBG);
}

void UIManager::OnGlitterSelect(int /*index*/) {
    // Presses are blocked at once, before the fade, so a second glitter cannot be picked while the
    // panel is still visible.
    Blocks(glitterOptionCanvasGroup, false);
    if (glitterOptionCanvasGroup) {
        fe::Ref<fe::GameObject> panel = glitterOptionCanvasGroup->gameObject();
        fe::TweenAlpha(glitterOptionCanvasGroup.Get(), 0.0f, 0.3f).OnComplete([panel] {
            if (panel) panel->SetActive(false);
        });
    }
    StartRoutine(_HideGlitterHolder());
}

fe::Routine UIManager::_HideGlitterHolder() {
    // The holder goes at 0.2 s, while the panel's own fade runs on to 0.3 s.
    co_await fe::Wait(0.2f);
    Show(glitterOptionsHolder, false);
}

void UIManager::OnGlitterPourComplete() {
    Show(pullUpBtn, true);
}

// --- pull-up

glm::vec3 UIManager::ViewportOf(const fe::PointerEventData& event) const {
    CameraManager* rig = CameraManager::instance;
    // Without a camera a press and a drag both map to zero, so they show no movement and trigger
    // no pull-up.
    if (!rig || !rig->MainCamera) return glm::vec3(0.0f);
    return rig->MainCamera->ScreenToViewportPoint(glm::vec3(event.position, 0.0f));
}

void UIManager::OnPointerDownPullUp(const fe::PointerEventData& event) {
    pullUpStartPos = ViewportOf(event);
}

void UIManager::OnDragPullUp(const fe::PointerEventData& event) {
    pullUpCurrentPos = ViewportOf(event);
    // Fires once the pointer's y is more than 0.01 above the press. From 0.20 to 0.22 the
    // difference is -0.02 and it fires; a downward drag gives a positive difference and does not.
    if (pullUpStartPos.y - pullUpCurrentPos.y < -0.01f) OnPullUp();
}

void UIManager::OnPullUp() {
    if (GameFlowManager::instance) GameFlowManager::instance->OnPullUpEvent.Raise();
    Show(pullUpBtn, false);
    if (mainMenuCanvasGroup) {
        fe::TweenAlpha(mainMenuCanvasGroup.Get(), 0.0f, 0.2f);
        // The fade alone would leave the group catching presses, so raycasts are switched off too.
        mainMenuCanvasGroup->SetBlocksRaycasts(false);
    }
}

} // namespace frostova
