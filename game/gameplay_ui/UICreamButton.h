#pragma once
// A cream choice of the HUD, made from the cream's button template. A press picks that cream and pours
// it into the current layer; releasing does nothing. Pops in one after another with its neighbours.

#include "game/core/LevelEnums.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>

namespace fe {
class Image;
struct PointerEventData;
} // namespace fe

namespace frostova {

class UICreamButton : public fe::Component {
public:
    IngredientType CreamType = IngredientType::Blue;
    int index = 0;                     // position among the level's creams; staggers the pop-in
    fe::Ref<fe::Transform> fillHolder; // a fill gauge, kept hidden and empty
    fe::Ref<fe::Image> fillImg;
    fe::Ref<fe::Image> glowImg;
    fe::Ref<fe::GameObject> holder; // the visible body
    bool isSelected = false;
    bool shouldDisableAfterSelect = false; // a used cream leaves the choice when more than three are offered

    void Initialize(int _index);
    void ToggleVisual(bool state);
    // Bound to the pointer-down and -up of the button.
    void OnPointerDown(const fe::PointerEventData& event);
    void OnPointerUp(const fe::PointerEventData& event);

    // The pour's progress callback every cream button hands to the cake: it moves the HUD's bar.
    static const std::function<void(float)>& PourProgress();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RestartGlow();

    float glowRestAlpha_ = -1.0f; // the glow's alpha before its first pulse
};

} // namespace frostova
