#include "game/content/services/SettingsManagerPart.h"

#include "game/content/models/Palette.h"
#include "game/content/ui/PastelButton.h"
#include "game/core/UIAnimation.h"
#include "game/services/SettingsManager.h"
#include "game/shop/ProgressReset.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

namespace {

constexpr float kButtonSize = 150.0f;
constexpr float kToggleSize = 110.0f;
// A toggle of 110 in a slot of 130 leaves 20 units between neighbours. The manager receives the
// same value as its width, so the spacing here and the drop there must change together.
constexpr float kSlot = 130.0f; // one toggle's slot: the panel drops by this per option

fe::Button* RoundButton(fe::RectTransform* rect, const char* sprite, fe::Image** icon = nullptr) {
    fe::Image* image = fe::ui::Image(rect, {.sprite = sprite});
    if (icon) *icon = image;
    rect->gameObject()->AddComponent<UIAnimation>();
    return rect->gameObject()->AddComponent<fe::Button>();
}

// The confirmation: a dimmed screen and a card with the question and two buttons.
void BuildResetConfirmation(fe::World& world, fe::RectTransform& canvas, SettingsManagerPart::Built& built) {
    fe::RectTransform* root = fe::ui::Fill(world, "ResetConfirm", &canvas);
    fe::ui::Image(root, {.sprite = "zoom_backdrop"});
    auto* group = root->gameObject()->AddComponent<fe::CanvasGroup>();
    fe::RectTransform* card = fe::ui::Rect(world, "ResetCard", root, {.size = {900.0f, 700.0f}});
    fe::ui::Image(card, {.sprite = "panel", .type = fe::Image::Type::Sliced});
    fe::ui::Label(
        fe::ui::Rect(world, "ResetTitle", card,
                     {.anchor = Anchor::TopCentre, .position = {0.0f, -90.0f}, .size = {800.0f, 100.0f}}),
        "Reset progress?", {.fontSize = 64.0f, .color = Palette::Ink});
    fe::Text* message = fe::ui::Label(
        fe::ui::Rect(world, "ResetMessage", card, {.position = {0.0f, 40.0f}, .size = {780.0f, 260.0f}}), "",
        {.fontSize = 38.0f, .color = Palette::Ink});
    built.resetCancel = PastelButton::Build(
        world, "ResetCancelButton", card, "Keep",
        {.anchor = Anchor::BottomCentre, .position = {-200.0f, 120.0f}, .size = {340.0f, 140.0f}});
    built.resetConfirm = PastelButton::Build(
        world, "ResetConfirmButton", card, "Reset",
        {.anchor = Anchor::BottomCentre, .position = {200.0f, 120.0f}, .size = {340.0f, 140.0f}});
    built.reset = root->gameObject()->AddComponent<ProgressReset>();
    built.reset->group = group;
    built.reset->message = message;
    built.resetCancel->onClick.Subscribe(built.reset, &ProgressReset::OnCancel);
    built.resetConfirm->onClick.Subscribe(built.reset, &ProgressReset::OnConfirm);
}

} // namespace

SettingsManagerPart::Built SettingsManagerPart::Build(fe::World& world, fe::RectTransform& topBar,
                                                      fe::RectTransform& canvas) {
    Built built;
    // Mirrors the gallery button at the right of the bar. The drop-down's frame has the button's
    // place and is drawn before it: closed, the panel waits behind the button, bottoms aligned.
    const fe::ui::Placement place{.anchor = Anchor::CentreLeft,
                                  .pivot = Anchor::CentreLeft,
                                  .position = {40.0f, 0.0f},
                                  .size = {kButtonSize, kButtonSize}};
    fe::RectTransform* dropDown = fe::ui::Rect(world, "SettingsDropDown", &topBar, place);
    fe::RectTransform* button = fe::ui::Rect(world, "SettingsButton", &topBar, place);
    const std::vector<const char*> options{"SoundToggle", "HapticToggle", "MotionToggle", "ResetButton"};
    const char* sprites[] = {"sound", "haptic", "motion", "reset"};
    const float height = kSlot * static_cast<float>(options.size()) + 30.0f;
    built.panel = fe::ui::Rect(world, "SettingsPanel", dropDown,
                               {.anchor = Anchor::BottomCentre,
                                .pivot = Anchor::BottomCentre,
                                .position = {0.0f, 0.0f},
                                .size = {kToggleSize + 30.0f, height}});
    fe::ui::Image(built.panel, {.sprite = "panel", .type = fe::Image::Type::Sliced});
    auto* group = built.panel->gameObject()->AddComponent<fe::CanvasGroup>();

    fe::Image* icons[4] = {};
    fe::Button* toggles[4] = {};
    std::vector<fe::Ref<fe::Transform>> optionTransforms;
    for (std::size_t i = 0; i < options.size(); ++i) {
        // Option i sits (i + 0.5) slots below the button once the panel has dropped.
        float fromBottom = kSlot * (static_cast<float>(options.size() - i) - 0.5f);
        fe::RectTransform* rect = fe::ui::Rect(world, options[i], built.panel,
                                               {.anchor = Anchor::BottomCentre,
                                                .position = {0.0f, fromBottom},
                                                .size = {kToggleSize, kToggleSize}});
        toggles[i] = RoundButton(rect, sprites[i], &icons[i]);
        optionTransforms.push_back(rect);
    }
    built.settingsButton = RoundButton(button, "settings");
    built.soundToggle = toggles[0];
    built.hapticToggle = toggles[1];
    built.motionToggle = toggles[2];
    built.resetButton = toggles[3];
    BuildResetConfirmation(world, canvas, built);

    fe::World::BuildBatch batch(world); // fields are set before the manager's Awake
    built.manager = world.CreateObject("SettingsManager")->AddComponent<SettingsManager>();

    // links
    built.manager->optionsRect = built.panel;
    built.manager->optionsCanvasGroup = group;
    built.manager->optionTransforms = std::move(optionTransforms);
    built.manager->sfxImg = icons[0];
    built.manager->hapticImg = icons[1];
    built.manager->motionImg = icons[2];
    built.manager->inactiveColor = Palette::ToggleOff;
    built.manager->width = kSlot;

    built.settingsButton->onClick.Subscribe(built.manager, &SettingsManager::ToggleSettingsView);
    built.soundToggle->onClick.Subscribe(built.manager, &SettingsManager::OnClickSFX);
    built.hapticToggle->onClick.Subscribe(built.manager, &SettingsManager::OnClickHaptic);
    built.motionToggle->onClick.Subscribe(built.manager, &SettingsManager::OnClickMotion);
    built.resetButton->onClick.Subscribe(built.reset, &ProgressReset::Ask);
    return built;
}

} // namespace frostova
