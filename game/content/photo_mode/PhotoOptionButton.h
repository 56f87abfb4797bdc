#pragma once
// A round option button of the photo-mode rows: a cream disc with a lip, the option's picture inside
// it, and a pink selection ring around it (hidden). The picture and ring scale with the button, so a
// row that shrinks its buttons keeps them in proportion. Also the row they sit in and the name label
// some of them carry under the disc.

#include "engine/core/WorldFwd.h"

#include <string>

namespace fe {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace fe

namespace frostova {

class PhotoOptionButton {
public:
    struct Built {
        fe::RectTransform* rect = nullptr;
        fe::Button* button = nullptr;
        fe::Image* thumbnail = nullptr;
        fe::GameObject* frame = nullptr; // starts hidden
    };

    static Built Build(fe::World& world, const std::string& name, fe::Transform* parent, float side);
    // An empty label just under the disc, for the option's name.
    static fe::Text* AddName(fe::World& world, const Built& built, float side);
    // Fills `parent`: buttons side by side, centred, shrunk together when they do not fit.
    static fe::RectTransform* Row(fe::World& world, const std::string& name, fe::RectTransform& parent,
                                  float spacing);
};

} // namespace frostova
