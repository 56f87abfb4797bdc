#pragma once
// One round swatch of the background tab: tinted with its colour's ground, framed while selected.
// Pressing it recolours the photo set through the background colour manager.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec4.hpp>

#include <string>

namespace fe {
class GameObject;
class Image;
class Text;
} // namespace fe

namespace frostova {

class BackgroundColorItemUI : public fe::Component {
public:
    int index = 0; // in the BackgroundColors catalogue
    fe::Ref<fe::Image> thumbnail;
    fe::Ref<fe::Text> filterNameText;
    fe::Ref<fe::GameObject> frame;

    // Colour 0, the set's default, starts framed; the others keep the template's frame.
    void Initialize(int _index, const std::string& title, glm::vec4 _color);
    void OnClick();
    void Unselect();
};

} // namespace frostova
