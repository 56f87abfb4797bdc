#pragma once
// Builds the order's reference panel on the gameplay canvas, in the top-left corner, with its
// UITargetReference.

#include "engine/core/World.h"

namespace fe {
class RectTransform;
}

namespace frostova {

class UITargetReference;

class UITargetReferencePart {
public:
    struct Built {
        UITargetReference* panel = nullptr;
        fe::RectTransform* rect = nullptr;
    };

    static Built Build(fe::World& world, fe::RectTransform& canvas);
};

} // namespace frostova
