#pragma once
// Builds the gameplay HUD on the gameplay canvas: the UIManager on the HUD's root; the main menu with
// the start button in its container; the cream panel (its background and canvas group on one object)
// with the holder the cream buttons go into; the pour bar with a slider per layer; the glitter panel;
// and the pull-up button, pressed and dragged upward.

#include "engine/core/WorldFwd.h"

#include <vector>

namespace fe {
class Button;
class EventTrigger;
class RectTransform;
class Slider;
} // namespace fe

namespace frostova {

class UIManager;

class UIManagerPart {
public:
    static constexpr int PourBarLayers = 3; // sliders of the pour bar: the most layers a cake has

    struct Built {
        UIManager* manager = nullptr;
        fe::Button* startButton = nullptr;
        fe::RectTransform* creamOptions = nullptr;   // where the cream buttons go
        fe::RectTransform* glitterOptions = nullptr; // where the glitter buttons go
        std::vector<fe::Slider*> pourSliders;
        fe::RectTransform* pullUpButton = nullptr;
        fe::EventTrigger* pullUpTrigger = nullptr;
    };

    static Built Build(fe::World& world, fe::RectTransform& canvas);
};

} // namespace frostova
