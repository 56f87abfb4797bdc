#include "game/content/services/SettingsManagerPart.h"

#include "game/content/models/Palette.h"
#include "game/core/UIAnimation.h"
#include "game/services/SettingsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

namespace {

constexpr float kButtonSize = 150.0f;
constexpr float kToggleSize = 110.0f;
constexpr float kSlot = 130.0f; // one toggle's slot: the panel drops by this per option

fe::Button* RoundButton(fe::RectTransform* rect, const char* sprite, fe::Image** icon = nullptr) {
    fe::Image* image = fe::ui::Image(rect, {.sprite = sprite});
    if (icon) *icon = image;
    rect->gameObject()->AddComponent<UIAnimation>();
    return rect->gameObject()->AddComponent<fe::Button>();
}

} // namespace

SettingsManagerPart::Built SettingsManagerPart::Build(fe::World& world, fe::RectTransform& topBar) {
    Built built;
    // Mirrors the gallery button at the right of the bar. The drop-down's frame has the button's
    // place and is drawn before it: closed, the panel waits behind the button, bottoms aligned.
    const fe::ui::Placement place{.anchor = Anchor::CentreLeft,
                                  .pivot = Anchor::CentreLeft,
                                  .position = {40.0f, 0.0f},
                                  .size = {kButtonSize, kButtonSize}};
    fe::RectTransform* dropDown = fe::ui::Rect(world, "SettingsDropDown", &topBar, place);
    fe::RectTransform* button = fe::ui::Rect(world, "SettingsButton", &topBar, place);
    const std::vector<const char*> options{"SoundToggle", "HapticToggle"};
    const float height = kSlot * static_cast<float>(options.size()) + 30.0f;
    built.panel = fe::ui::Rect(world, "SettingsPanel", dropDown,
                               {.anchor = Anchor::BottomCentre,
                                .pivot = Anchor::BottomCentre,
                                .position = {0.0f, 0.0f},
                                .size = {kToggleSize + 30.0f, height}});
    fe::ui::Image(built.panel, {.sprite = "panel", .type = fe::Image::Type::Sliced});
    auto* group = built.panel->gameObject()->AddComponent<fe::CanvasGroup>();

    fe::Image* icons[2] = {nullptr, nullptr};
    fe::Button* toggles[2] = {nullptr, nullptr};
    std::vector<fe::Ref<fe::Transform>> optionTransforms;
    for (std::size_t i = 0; i < options.size(); ++i) {
        // Option i sits (i + 0.5) slots below the button once the panel has dropped.
        float fromBottom = kSlot * (static_cast<float>(options.size() - i) - 0.5f);
        fe::RectTransform* rect = fe::ui::Rect(world, options[i], built.panel,
                                               {.anchor = Anchor::BottomCentre,
                                                .position = {0.0f, fromBottom},
                                                .size = {kToggleSize, kToggleSize}});
        toggles[i] = RoundButton(rect, i == 0 ? "sound" : "haptic", &icons[i]);
        optionTransforms.push_back(rect);
    }
    built.settingsButton = RoundButton(button, "settings");
    built.soundToggle = toggles[0];
    built.hapticToggle = toggles[1];

    fe::World::BuildBatch batch(world); // fields are set before the manager's Awake
    built.manager = world.CreateObject("SettingsManager")->AddComponent<SettingsManager>();

    // links
    built.manager->optionsRect = built.panel;
    built.manager->optionsCanvasGroup = group;
    built.manager->optionTransforms = std::move(optionTransforms);
    built.manager->sfxImg = icons[0];
    built.manager->hapticImg = icons[1];
    built.manager->inactiveColor = Palette::ToggleOff;
    built.manager->width = kSlot;

    built.settingsButton->onClick.Subscribe(built.manager, &SettingsManager::ToggleSettingsView);
    built.soundToggle->onClick.Subscribe(built.manager, &SettingsManager::OnClickSFX);
    built.hapticToggle->onClick.Subscribe(built.manager, &SettingsManager::OnClickHaptic);
    return built;
}

} // namespace frostova
