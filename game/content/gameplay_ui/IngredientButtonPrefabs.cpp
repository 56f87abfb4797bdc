#include "game/content/gameplay_ui/IngredientButtonPrefabs.h"

#include "game/content/orders/IngredientMark.h"
#include "game/core/UIAnimation.h"
#include "game/gameplay_ui/UICreamButton.h"
#include "game/gameplay_ui/UIGlitterButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace {

// The parts a caller still needs once the card is drawn. Components go on `root`, everything
// visible hangs under `holder`, so hiding `holder` leaves the object with the button component
// active.
struct Swatch {
    fe::RectTransform* root;
    fe::RectTransform* holder;
    fe::Image* glow;
};

// A cream-white card with the ingredient drawn on it in its colour (`tinted`), a shading overlay
// (`over`), its shape mark on a badge at the top right and a soft glow behind, inside the holder so it
// hides with it.
Swatch BuildSwatch(fe::World& world, const std::string& name, fe::Transform* parent, glm::vec4 colour,
                   const char* tinted, const char* over, IngredientType type) {
    const float size = IngredientButtonPrefabs::Size;
    Swatch s{};
    s.root = fe::ui::Rect(world, name, parent, {.size = {size, size}});
    s.holder = fe::ui::Fill(world, "Holder", s.root);
    s.glow =
        fe::ui::Image(fe::ui::Fill(world, "Glow", s.holder, glm::vec4(-34.0f)),
                      {.sprite = "soft_glow", .color = {1.0f, 1.0f, 1.0f, 0.35f}, .raycastTarget = false});
    fe::ui::Image(fe::ui::Fill(world, "Card", s.holder), {.sprite = "cream_card"});
    fe::RectTransform* art = fe::ui::Fill(world, "Art", s.holder, glm::vec4(16.0f));
    fe::ui::Image(fe::ui::Fill(world, "Tinted", art),
                  {.sprite = tinted, .color = colour, .raycastTarget = false});
    fe::ui::Image(fe::ui::Fill(world, "Over", art), {.sprite = over, .raycastTarget = false});
    fe::ui::Image(fe::ui::Rect(world, "Mark", s.holder,
                               {.anchor = fe::ui::Anchor::TopRight,
                                .position = {-IngredientButtonPrefabs::MarkSize * 0.3f,
                                             -IngredientButtonPrefabs::MarkSize * 0.3f},
                                .size = glm::vec2(IngredientButtonPrefabs::MarkSize)}),
                  {.sprite = IngredientMark::Sprite(type), .raycastTarget = false});
    return s;
}

// The fill gauge the cream button keeps hidden: a ring round the card.
fe::Image* FillGauge(fe::World& world, fe::RectTransform* holder, fe::RectTransform*& gauge) {
    // Comes back through `gauge` as well as carrying the returned image, because the button links
    // the rect and the image separately.
    gauge = fe::ui::Fill(world, "FillHolder", holder, glm::vec4(-8.0f));
    fe::Image* fill = fe::ui::Image(gauge, {.sprite = "soft_glow", .raycastTarget = false});
    fill->SetType(fe::Image::Type::Filled);
    fill->SetFillMethod(fe::Image::FillMethod::Radial360);
    return fill;
}

} // namespace

void IngredientButtonPrefabs::Register(fe::World& world, const LevelDataContainer& master) {
    for (const auto& cream : master.CreamOptions) {
        if (cream.creamButton.empty() || world.Prefabs().Contains(cream.creamButton)) continue;
        world.Prefabs().Register(cream.creamButton, [&world, cream](fe::Transform* parent) {
            Swatch s = BuildSwatch(world, cream.creamButton, parent, cream.color, "cream_swirl",
                                   "cream_gloss", cream.CreamType);
            fe::RectTransform* gauge = nullptr;
            fe::Image* fill = FillGauge(world, s.holder, gauge);
            auto* button = s.root->gameObject()->AddComponent<UICreamButton>();
            auto* trigger = s.root->gameObject()->AddComponent<fe::EventTrigger>();

            // links
            button->CreamType = cream.CreamType;
            button->holder = s.holder->gameObject();
            button->glowImg = s.glow;
            button->fillHolder = gauge;
            button->fillImg = fill;
            trigger->onPointerDown.Subscribe(button, &UICreamButton::OnPointerDown);
            trigger->onPointerUp.Subscribe(button, &UICreamButton::OnPointerUp);
            return s.root->gameObject();
        });
    }
    for (const auto& glitter : master.GlitterOptions) {
        if (glitter.glitterButton.empty() || world.Prefabs().Contains(glitter.glitterButton)) continue;
        world.Prefabs().Register(glitter.glitterButton, [&world, glitter](fe::Transform* parent) {
            Swatch s = BuildSwatch(world, glitter.glitterButton, parent, glitter.color.Evaluate(0.5f),
                                   "glitter_jar", "glitter_lid", glitter.GlitterType);
            auto* button = s.root->gameObject()->AddComponent<UIGlitterButton>();
            auto* click = s.root->gameObject()->AddComponent<fe::Button>();
            auto* punch = s.root->gameObject()->AddComponent<UIAnimation>();

            // links
            button->GlitterType = glitter.GlitterType;
            button->holder = s.holder->gameObject();
            button->glowImg = s.glow;
            punch->customTransform = true;
            punch->_transform = s.holder;
            click->onClick.Subscribe(button, &UIGlitterButton::OnClick);
            return s.root->gameObject();
        });
    }
}

} // namespace frostova
