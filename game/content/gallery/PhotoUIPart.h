#pragma once
// Builds one gallery tile: a rounded card with the level title and a round share button on top, the
// photo (a button that zooms it) with rounded corners, and the heart with the likes below it.

#include "engine/core/Prefab.h"
#include "engine/core/WorldFwd.h"

namespace fe {
class Button;
class Image;
class Text;
class Transform;
} // namespace fe

namespace frostova {

class PhotoUI;

class PhotoUIPart {
public:
    static constexpr const char* prefabName = "PhotoTile";
    static constexpr float width = 480.0f;
    static constexpr float height = 640.0f;

    struct Built {
        PhotoUI* tile = nullptr;
        fe::Image* photo = nullptr;
        fe::Button* photoButton = nullptr;
        fe::Button* shareButton = nullptr;
        fe::Text* title = nullptr;
        fe::Text* likes = nullptr;
    };

    static Built Build(fe::World& world, fe::Transform* parent);
    // The tile as a prefab in the world's registry.
    static fe::Prefab Register(fe::World& world);
};

} // namespace frostova
