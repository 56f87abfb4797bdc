#pragma once
// One round button of the filter row: the filter's picture, a hidden name label and the selection
// frame. Pressing it picks its filter through the filter manager.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace fe {
class GameObject;
class Image;
class Text;
struct Sprite;
} // namespace fe

namespace frostova {

class FilterItemUI : public fe::Component {
public:
    int index = 0; // position of its filter in the manager's luts
    fe::Ref<fe::Image> thumbnail;
    fe::Ref<fe::Text> filterNameText;
    fe::Ref<fe::GameObject> frame;

    // `title` is not shown. Button 0 ("no filter") starts selected.
    void Initialize(int index, const std::string& title, std::shared_ptr<fe::Sprite> thumbnail);
    void OnClick();
    void Unselect();
};

} // namespace frostova
