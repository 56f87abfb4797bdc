#pragma once
// Builds the gameplay HUD on the gameplay canvas: the HUD's root with its UIManager and the main
// menu's start button in its container, bound to UIManager::OnClickStart.

#include "engine/core/World.h"

namespace fe {
class Button;
class RectTransform;
} // namespace fe

namespace frostova {

class UIManager;

class UIManagerPart {
public:
    struct Built {
        UIManager* manager = nullptr;
        fe::Button* startButton = nullptr;
    };

    static Built Build(fe::World& world, fe::RectTransform& canvas);
};

} // namespace frostova
