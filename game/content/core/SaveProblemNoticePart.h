#pragma once
// Builds the banner that tells the player progress cannot be saved: a rounded panel under the top bar
// of the common canvas, over everything, that never takes the pointer.

#include "engine/core/WorldFwd.h"

namespace fe {
class RectTransform;
}

namespace frostova {

class SaveProblemNotice;

class SaveProblemNoticePart {
public:
    static SaveProblemNotice* Build(fe::World& world, fe::RectTransform& canvas);
};

} // namespace frostova
