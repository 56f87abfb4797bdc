#pragma once
// A round option button of the photo-mode rows: a cream disc with a lip, the option's picture inside
// it, and a pink selection ring around it (hidden). The picture and ring scale with the button, so a
// row that shrinks its buttons keeps them in proportion.

#include "engine/core/World.h"

#include <string>

namespace fe {
class Button;
class GameObject;
class Image;
class RectTransform;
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
};

} // namespace frostova
