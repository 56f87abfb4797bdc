#pragma once
// Builds the results screen on the gameplay canvas: its root with the UIGameEnd and the next button,
// hidden until the level ends and bound to UIGameEnd::OnClickNext.

#include "engine/core/World.h"

namespace fe {
class Button;
class RectTransform;
} // namespace fe

namespace frostova {

class UIGameEnd;

class UIGameEndPart {
public:
    struct Built {
        UIGameEnd* screen = nullptr;
        fe::Button* nextButton = nullptr;
    };

    static Built Build(fe::World& world, fe::RectTransform& canvas);
};

} // namespace frostova
