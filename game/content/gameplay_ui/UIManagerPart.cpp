#include "game/content/gameplay_ui/UIManagerPart.h"

#include "game/content/models/Palette.h"
#include "game/content/ui/PastelButton.h"
#include "game/gameplay_ui/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

namespace {

constexpr glm::vec4 kTrack{1.0f, 0.93f, 0.96f, 0.95f};

// A panel at the bottom of the screen: its background and canvas group on the same object.
fe::RectTransform* OptionPanel(fe::World& world, const std::string& name, fe::RectTransform* parent) {
    fe::RectTransform* panel = fe::ui::Rect(world, name, parent,
                                            {.anchor = Anchor::BottomCentre,
                                             .pivot = Anchor::BottomCentre,
                                             .position = {0.0f, 60.0f},
                                             .size = {1000.0f, 300.0f}});
    fe::ui::Image(panel, {.sprite = "panel", .type = fe::Image::Type::Sliced});
    panel->gameObject()->AddComponent<fe::CanvasGroup>();
    return panel;
}

fe::RectTransform* OptionRow(fe::World& world, const std::string& name, fe::RectTransform* panel) {
    fe::RectTransform* row = fe::ui::Fill(world, name, panel, {30.0f, 30.0f, 30.0f, 30.0f});
    auto* layout = row->gameObject()->AddComponent<fe::HorizontalLayoutGroup>();
    layout->SetSpacing(40.0f);
    layout->SetChildAlignment(fe::ChildAlignment::MiddleCenter);
    return row;
}

// One slider per layer over the same track: a later layer's fill lies under the earlier ones, so the
// bar shows each layer's cream in its own stretch.
std::vector<fe::Slider*> PourBar(fe::World& world, fe::RectTransform* bar, std::vector<fe::Image*>& fills) {
    fe::ui::Image(bar, {.sprite = "round_fill", .color = kTrack, .type = fe::Image::Type::Sliced});
    std::vector<fe::Slider*> sliders(UIManagerPart::PourBarLayers);
    fills.resize(UIManagerPart::PourBarLayers);
    for (int k = UIManagerPart::PourBarLayers - 1; k >= 0; --k) {
        fe::RectTransform* area = fe::ui::Fill(world, "Layer" + std::to_string(k), bar, glm::vec4(10.0f));
        fe::RectTransform* fill =
            fe::ui::Rect(world, "Fill", area, {.anchor = Anchor::BottomLeft, .size = {0.0f, 0.0f}});
        fills[static_cast<std::size_t>(k)] = fe::ui::Image(fill, {.sprite = "round_fill",
                                                                  .color = glm::vec4(1.0f),
                                                                  .type = fe::Image::Type::Sliced,
                                                                  .raycastTarget = false});
        auto* slider = area->gameObject()->AddComponent<fe::Slider>();
        slider->SetDirection(fe::Slider::Direction::BottomToTop);
        slider->SetFillRect(fill);
        sliders[static_cast<std::size_t>(k)] = slider;
    }
    return sliders;
}

} // namespace

UIManagerPart::Built UIManagerPart::Build(fe::World& world, fe::RectTransform& canvas) {
    Built built;
    fe::RectTransform* hud = fe::ui::Fill(world, "HUD", &canvas);
    built.manager = hud->gameObject()->AddComponent<UIManager>();
    fe::RectTransform* mainMenu = fe::ui::Fill(world, "MainMenu", hud);
    auto* mainMenuGroup = mainMenu->gameObject()->AddComponent<fe::CanvasGroup>();
    fe::RectTransform* startHolder = fe::ui::Fill(world, "StartButtonHolder", mainMenu);
    built.startButton = PastelButton::Build(
        world, "StartButton", startHolder, "Start",
        {.anchor = Anchor::BottomCentre, .position = {0.0f, 320.0f}, .size = {520.0f, 180.0f}});

    // --- the cream panel and the pour bar
    fe::RectTransform* creamPanel = OptionPanel(world, "CreamPanel", hud);
    built.creamOptions = OptionRow(world, "CreamOptionsHolder", creamPanel);
    fe::RectTransform* bar =
        fe::ui::Rect(world, "PourBar", hud,
                     {.anchor = Anchor::CentreRight, .position = {-90.0f, 120.0f}, .size = {70.0f, 620.0f}});
    auto* barGroup = bar->gameObject()->AddComponent<fe::CanvasGroup>();
    std::vector<fe::Image*> fills;
    built.pourSliders = PourBar(world, bar, fills);

    // --- the glitter panel
    fe::RectTransform* glitterPanel = OptionPanel(world, "GlitterPanel", hud);
    built.glitterOptions = OptionRow(world, "GlitterOptionsHolder", glitterPanel);
    built.glitterOptions->gameObject()->SetActive(false);

    // --- the pull-up button
    built.pullUpButton =
        fe::ui::Rect(world, "PullUpButton", hud,
                     {.anchor = Anchor::BottomCentre, .position = {0.0f, 300.0f}, .size = {560.0f, 190.0f}});
    fe::ui::Image(built.pullUpButton, {.sprite = "button", .type = fe::Image::Type::Sliced});
    fe::ui::Image(
        fe::ui::Rect(world, "Arrow", built.pullUpButton,
                     {.anchor = Anchor::CentreLeft, .position = {110.0f, 4.0f}, .size = {110.0f, 110.0f}}),
        {.sprite = "arrow_up", .raycastTarget = false});
    fe::ui::Label(fe::ui::Fill(world, "Label", built.pullUpButton, {150.0f, 0.0f, 20.0f, 0.0f}), "Pull up!",
                  {.fontSize = 76.0f})
        ->SetEffect(fe::Text::Effect::Shadow, Palette::ButtonLabelShadow, 4.0f);
    built.pullUpTrigger = built.pullUpButton->gameObject()->AddComponent<fe::EventTrigger>();
    built.pullUpButton->gameObject()->SetActive(false);

    // links
    UIManager& ui = *built.manager;
    ui.mainMenuCanvasGroup = mainMenuGroup;
    ui.startButtonRect = static_cast<fe::RectTransform*>(built.startButton->transform());
    ui.creamBG = creamPanel->gameObject()->GetComponent<fe::Image>();
    ui.creamOptionCanvasGroup = creamPanel->gameObject()->GetComponent<fe::CanvasGroup>();
    ui.creamOptionsHolder = built.creamOptions->gameObject();
    ui.creamPourSliderCanvasGroup = barGroup;
    for (std::size_t k = 0; k < built.pourSliders.size(); ++k) {
        ui.creamPourSlider.emplace_back(built.pourSliders[k]);
        ui.creamSliderImages.emplace_back(fills[k]);
    }
    ui.glitterBG = glitterPanel->gameObject()->GetComponent<fe::Image>();
    ui.glitterOptionCanvasGroup = glitterPanel->gameObject()->GetComponent<fe::CanvasGroup>();
    ui.glitterOptionsHolder = built.glitterOptions->gameObject();
    ui.pullUpBtn = built.pullUpButton->gameObject();
    built.startButton->onClick.Subscribe(built.manager, &UIManager::OnClickStart);
    built.pullUpTrigger->onPointerDown.Subscribe(built.manager, &UIManager::OnPointerDownPullUp);
    built.pullUpTrigger->onDrag.Subscribe(built.manager, &UIManager::OnDragPullUp);
    return built;
}

} // namespace frostova
