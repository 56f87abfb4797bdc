#pragma once
// A glitter choice of the HUD, made from the glitter's button template: a click picks that glitter.
// Pops in one after another with its neighbours.

#include "game/core/LevelEnums.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace fe {
class Image;
}

namespace frostova {

class UIGlitterButton : public fe::Component {
public:
    IngredientType GlitterType = IngredientType::Blue;
    int index = 0;
    fe::Ref<fe::GameObject> holder;
    fe::Ref<fe::Image> glowImg;

    void Initialize(int _index);
    // Bound to the button's click.
    void OnClick();

protected:
    void OnDestroy() override;
};

} // namespace frostova
