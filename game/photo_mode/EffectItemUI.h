#pragma once
// One round button of the effect row: the effect's picture and the selection frame. Pressing it
// tells the effect manager's event which effect was picked.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace fe {
class GameObject;
class Image;
struct Sprite;
} // namespace fe

namespace frostova {

class EffectItemUI : public fe::Component {
public:
    int index = 0; // position of its effect in the manager's effects, as EffectType
    fe::Ref<fe::Image> thumbnail;
    fe::Ref<fe::GameObject> frame;

    // Button 0, the effect the pull-up starts, begins selected.
    void Initialize(int index, std::shared_ptr<fe::Sprite> thumbnail);
    void OnClick();
    void Unselect();
};

} // namespace frostova
