/*
 * Assembles the HUD's widget tree under the canvas and then connects it to the UIManager on its
 * root. Small helpers make the repeated pieces (option sheets, button rows, pour bar, frames,
 * level pill), and Build places them back to front, since later siblings are drawn over earlier
 * ones. The closing block copies the pieces into the manager's fields and subscribes its handlers
 * to the start button and the pull-up trigger. Both option rows are left empty and returned in
 * Built, so that the ingredient buttons can be added under them.
 */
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
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

namespace {

constexpr glm::vec4 kTrack{1.0f, 0.93f, 0.96f, 0.95f};
constexpr glm::vec4 kMintShadow{0.24f, 0.62f, 0.51f, 0.9f}; // the pull-up pill's lip

// A sheet along the bottom of the screen: its background and canvas group on the same object, so the
// panel that fades out on a choice is the one that comes back for the next.
fe::RectTransform* OptionPanel(fe::World& world, const std::string& name, fe::RectTransform* parent) {
    // With anchor and pivot both at the bottom centre and a zero position, the sheet rests on the
    // bottom edge and rises 340 units. Build later fetches the image and the canvas group from
    // this very object with GetComponent, so neither can move to a child without changing the
    // links.
    fe::RectTransform* panel = fe::ui::Rect(world, name, parent,
                                            {.anchor = Anchor::BottomCentre,
                                             .pivot = Anchor::BottomCentre,
                                             .position = {0.0f, 0.0f},
                                             .size = {1080.0f, 340.0f}});
    fe::ui::Image(panel, {.sprite = "bottom_sheet", .type = fe::Image::Type::Sliced});
    panel->gameObject()->AddComponent<fe::CanvasGroup>();
    return panel;
}

fe::RectTransform* OptionRow(fe::World& world, const std::string& name, fe::RectTransform* panel) {
    // The insets run left, bottom, right, top and leave 1020 by 260 units of the 1080 by 340
    // sheet. With swatches 210 across and gaps of 40, four take 4 * 210 + 3 * 40 = 960 and fit;
    // five would need 1210.
    fe::RectTransform* row = fe::ui::Fill(world, name, panel, {30.0f, 40.0f, 30.0f, 40.0f});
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
    // Runs from the last layer down to 0 so that layer 0 is created last and lies on top. Results
    // are stored by `k`, not by creation order, so index 0 is still layer 0. With layer 0 filled
    // to a third and layer 1 to two thirds, layer 1 shows only between those two heights.
    for (int k = UIManagerPart::PourBarLayers - 1; k >= 0; --k) {
        // The inset of 10 leaves 50 by 600 units of the 70 by 620 bar. The areas are identical, so
        // equal values on two sliders reach the same height.
        fe::RectTransform* area = fe::ui::Fill(world, "Layer" + std::to_string(k), bar, glm::vec4(10.0f));
        // Starts with no size of its own; its extent is left to the slider that receives it as
        // fill rect.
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

// The frame over the bar with a divider between each layer's stretch.
fe::GameObject* BarFrame(fe::World& world, fe::RectTransform* bar, int layers) {
    // The layer count picks both names: 2 gives "BarFrame2" and the sprite "bar_frame_2", so a new
    // count also needs a sprite named that way.
    std::string name = "BarFrame" + std::to_string(layers);
    fe::RectTransform* frame = fe::ui::Fill(world, name, bar, glm::vec4(-10.0f));
    fe::ui::Image(frame, {.sprite = "bar_frame_" + std::to_string(layers), .raycastTarget = false});
    // Each frame starts hidden; they cover the same bar, so only the one matching the cake's layer
    // count should be shown.
    frame->gameObject()->SetActive(false);
    return frame->gameObject();
}

// The level pill at the top centre, under the top bar.
fe::RectTransform* LevelPill(fe::World& world, fe::RectTransform* parent, fe::Text*& label) {
    // The label goes back through the reference parameter because the manager links the pill and
    // its text separately. "LEVEL 01" is just the initial text.
    fe::RectTransform* pill =
        fe::ui::Rect(world, "LevelCountHolder", parent,
                     {.anchor = Anchor::TopCentre, .position = {0.0f, -300.0f}, .size = {380.0f, 120.0f}});
    fe::ui::Image(pill, {.sprite = "level_pill", .type = fe::Image::Type::Sliced, .raycastTarget = false});
    // The bottom inset of 8 moves the middle of the text area up by 4 units.
    label = fe::ui::Label(fe::ui::Fill(world, "LevelCountText", pill, {0.0f, 8.0f, 0.0f, 0.0f}), "LEVEL 01",
                          {.fontSize = 64.0f, .wrap = false});
    // Takes only the red, green and blue of the ink colour and sets its own opacity of 0.45.
    label->SetEffect(fe::Text::Effect::Shadow, glm::vec4(glm::vec3(Palette::Ink), 0.45f), 4.0f);
    return pill;
}

} // namespace

UIManagerPart::Built UIManagerPart::Build(fe::World& world, fe::RectTransform& canvas) {
    Built built;
    fe::RectTransform* hud = fe::ui::Fill(world, "HUD", &canvas);
    built.manager = hud->gameObject()->AddComponent<UIManager>();
    fe::RectTransform* mainMenu = fe::ui::Fill(world, "MainMenu", hud);
    auto* mainMenuGroup = mainMenu->gameObject()->AddComponent<fe::CanvasGroup>();
    fe::Text* levelLabel = nullptr;
    fe::RectTransform* levelPill = LevelPill(world, mainMenu, levelLabel);
    fe::RectTransform* startHolder = fe::ui::Fill(world, "StartButtonHolder", mainMenu);
    built.startButton = PastelButton::Build(
        world, "StartButton", startHolder, "Start",
        {.anchor = Anchor::BottomCentre, .position = {0.0f, 320.0f}, .size = {520.0f, 180.0f}});
    fe::Text* hint = fe::ui::Label(
        fe::ui::Rect(world, "TapToStartText", startHolder,
                     {.anchor = Anchor::BottomCentre, .position = {0.0f, 500.0f}, .size = {700.0f, 90.0f}}),
        "Tap to start", {.fontSize = 60.0f, .color = Palette::Ink});
    // The hint has no handler, so it lets taps through to whatever lies behind it.
    hint->SetRaycastTarget(false);

    // --- the cream panel and the pour bar
    fe::RectTransform* creamPanel = OptionPanel(world, "CreamPanel", hud);
    built.creamOptions = OptionRow(world, "CreamOptionsHolder", creamPanel);
    // The bar hangs from the HUD and not from the cream panel, and has its own canvas group, so
    // either can fade without the other.
    fe::RectTransform* bar =
        fe::ui::Rect(world, "PourBar", hud,
                     {.anchor = Anchor::CentreRight, .position = {-90.0f, 120.0f}, .size = {70.0f, 620.0f}});
    auto* barGroup = bar->gameObject()->AddComponent<fe::CanvasGroup>();
    std::vector<fe::Image*> fills;
    built.pourSliders = PourBar(world, bar, fills);
    // Made after the sliders so that the frames lie over the fills. The order matters: it becomes
    // the order of the manager's `creamBars`, where index 0 is the two-layer frame and index 1 the
    // three-layer one.
    fe::GameObject* frames[] = {BarFrame(world, bar, 2), BarFrame(world, bar, 3)};

    // --- the glitter panel
    fe::RectTransform* glitterPanel = OptionPanel(world, "GlitterPanel", hud);
    built.glitterOptions = OptionRow(world, "GlitterOptionsHolder", glitterPanel);
    // Only the row is switched off; the panel object around it stays active, with its canvas group
    // linked to the manager below.
    built.glitterOptions->gameObject()->SetActive(false);

    // --- the pull-up button
    built.pullUpButton =
        fe::ui::Rect(world, "PullUpButton", hud,
                     {.anchor = Anchor::BottomCentre, .position = {0.0f, 300.0f}, .size = {560.0f, 190.0f}});
    fe::ui::Image(built.pullUpButton, {.sprite = "pullup_pill", .type = fe::Image::Type::Sliced});
    fe::ui::Image(
        fe::ui::Rect(world, "Chevrons", built.pullUpButton,
                     {.anchor = Anchor::CentreLeft, .position = {110.0f, 6.0f}, .size = {110.0f, 110.0f}}),
        {.sprite = "chevrons_up", .raycastTarget = false});
    // The wider left inset makes room for the chevrons and shifts the middle of the text area (150
    // - 20) / 2 = 65 units to the right.
    fe::ui::Label(fe::ui::Fill(world, "Label", built.pullUpButton, {150.0f, 0.0f, 20.0f, 0.0f}), "Pull up!",
                  {.fontSize = 76.0f})
        ->SetEffect(fe::Text::Effect::Shadow, kMintShadow, 4.0f);
    // An event trigger and not a button, because the gesture is a press followed by a drag and the
    // manager needs both events, not a finished click.
    built.pullUpTrigger = built.pullUpButton->gameObject()->AddComponent<fe::EventTrigger>();
    built.pullUpButton->gameObject()->SetActive(false);

    // links
    UIManager& ui = *built.manager;
    ui.mainMenuCanvasGroup = mainMenuGroup;
    ui.startButtonRect = static_cast<fe::RectTransform*>(built.startButton->transform());
    ui.levelCountHolder = levelPill->gameObject();
    ui.levelCountText = levelLabel;
    ui.tapToStartText = hint;
    // OptionPanel returns just the rect, so its image and canvas group are looked up again here.
    ui.creamBG = creamPanel->gameObject()->GetComponent<fe::Image>();
    ui.creamOptionCanvasGroup = creamPanel->gameObject()->GetComponent<fe::CanvasGroup>();
    ui.creamOptionsHolder = built.creamOptions->gameObject();
    ui.creamPourSliderCanvasGroup = barGroup;
    for (fe::GameObject* frame : frames)
        ui.creamBars.emplace_back(frame);
    // Slider and fill image are added in step, so one layer index addresses both lists in the
    // manager.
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
