#include "game/content/gameplay_ui/TutorialManagerPart.h"

#include "game/decorating/BackgroundColorManager.h"
#include "game/gameplay_ui/TutorialManager.h"
#include "game/photo_mode/PhotoModeEffectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

namespace {

// The hand points up and to the left; its fingertip is this point of the art.
constexpr glm::vec2 kFingertip{18.0f / 160.0f, 1.0f - 12.0f / 160.0f};
constexpr glm::vec2 kHandSize{150.0f, 150.0f};
// Where the fingertip rests from a control's centre: just off it, so the hand covers no control's
// middle, and over the shutter far enough up that the cuff stays on screen.
constexpr glm::vec2 kOnTab{28.0f, -28.0f};
constexpr glm::vec2 kOnShutter{56.0f, 20.0f};

// A widget's centre from the holder's bottom centre, in the holder's own units.
glm::vec2 OffsetIn(const fe::RectTransform& holder, const fe::RectTransform& widget) {
    fe::UiRect area = holder.WorldRect();
    glm::vec2 bottomCentre{area.x + area.width * 0.5f, area.y};
    glm::vec2 scale = glm::vec2(holder.LossyScale());
    return (widget.WorldRect().Center() - bottomCentre) / scale;
}

fe::RectTransform* PointOver(fe::World& world, const std::string& name, fe::RectTransform& holder,
                             const fe::RectTransform& widget, glm::vec2 offset, glm::vec2 size) {
    return fe::ui::Rect(world, name, &holder,
                        {.anchor = Anchor::BottomCentre,
                         .pivot = kFingertip,
                         .position = OffsetIn(holder, widget) + offset,
                         .size = size});
}

// Swatches and effect buttons are made from their prefabs when their rows start; each one made is
// bound as it is made.
fe::Prefab BindingEach(fe::Prefab prefab, TutorialManager* tutorial, void (TutorialManager::*step)()) {
    return fe::Prefab(prefab.Name(),
                      [prefab, tutorial = fe::Ref<TutorialManager>(tutorial), step](fe::Transform* parent) {
                          fe::GameObject* item = prefab.Build(parent);
                          if (auto* button = item->GetComponent<fe::Button>(); button && tutorial)
                              button->onClick.Subscribe(tutorial.Get(), step);
                          return item;
                      });
}

} // namespace

TutorialManagerPart::Built TutorialManagerPart::Build(fe::World& world, const UIPhotoModePart::Built& photo,
                                                      BackgroundColorManager& background,
                                                      PhotoModeEffectManager& effects) {
    Built built;
    fe::RectTransform& controls = *photo.controls;
    built.manager = world.CreateObject("TutorialManager")->AddComponent<TutorialManager>();
    const fe::RectTransform& shutter = *static_cast<fe::RectTransform*>(photo.cameraButton->transform());
    auto tab = [&photo](int i) -> const fe::RectTransform& {
        return *static_cast<fe::RectTransform*>(photo.tabs[static_cast<std::size_t>(i)]->transform());
    };
    built.effectPoint = PointOver(world, "EffectTabHand", controls, tab(2), kOnTab, glm::vec2(10.0f));
    built.capturePoint = PointOver(world, "CaptureHand", controls, shutter, kOnShutter, glm::vec2(10.0f));
    // Last in the controls, so it is drawn over the tabs, the rows and the shutter.
    built.hand = PointOver(world, "TutorialHand", controls, tab(0), kOnTab, kHandSize);
    fe::ui::Image(built.hand, {.sprite = "hand", .raycastTarget = false});
    built.hand->gameObject()->SetActive(false);

    // links
    TutorialManager& tutorial = *built.manager;
    tutorial.bgTabHand = built.hand;
    tutorial.effectTabHand = built.effectPoint;
    tutorial.captureHand = built.capturePoint;
    tutorial.captureButton = photo.cameraButton->gameObject();
    photo.tabs[0]->onClick.Subscribe(built.manager, &TutorialManager::HideBGTabHand);
    photo.tabs[2]->onClick.Subscribe(built.manager, &TutorialManager::HideEffectTabHand);
    background.itemUIPrefab =
        BindingEach(background.itemUIPrefab, built.manager, &TutorialManager::HideBGTabHand);
    effects.effectButtonPrefab =
        BindingEach(effects.effectButtonPrefab, built.manager, &TutorialManager::HideEffectTabHand);
    return built;
}

} // namespace frostova
