#pragma once
// Builds the follower pill of the shop canvas under the top bar: the follower icon, the count and the
// popularity arrow with its glow, driven by a FollowerManager on the pill.

#include "engine/core/WorldFwd.h"

namespace fe {
class Image;
class RectTransform;
class Text;
} // namespace fe

namespace frostova {

class FollowerManager;

class FollowerManagerPart {
public:
    struct Built {
        FollowerManager* manager = nullptr;
        fe::RectTransform* pill = nullptr;
        fe::Text* countText = nullptr;
        fe::Image* arrow = nullptr;
        fe::Image* glow = nullptr;
    };

    static Built Build(fe::World& world, fe::RectTransform& canvas);
};

} // namespace frostova
