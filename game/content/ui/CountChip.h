#pragma once
// The inside of a cash or follower chip: an icon at its left end and a number beside it, both sitting
// a little above the middle, over the sliced art's lip. The chip itself and its art are the caller's.

#include "engine/ui/UiBuild.h"

#include <string>

namespace fe {
class Text;
}

namespace frostova {

class CountChip {
public:
    struct Style {
        std::string iconName;
        std::string iconSprite;
        float iconSize = 96.0f;
        std::string countName;
        float gap = 14.0f; // between the icon and the number
        glm::vec2 countSize{200.0f, 90.0f};
        float fontSize = 56.0f;
    };
    struct Built {
        fe::RectTransform* icon = nullptr;
        fe::Text* count = nullptr;
    };

    static Built Fill(fe::World& world, fe::RectTransform& chip, const Style& style);
};

} // namespace frostova
