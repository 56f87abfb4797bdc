#pragma once
// Builds the rehearsal of the first pour (see PourRehearsal): the pour's stream and a blob, a
// thousandth of their size just in front of the camera, on the metaball layer, so they cover no
// pixel even where the load fade has begun to clear.

#include "engine/core/WorldFwd.h"

namespace frostova {

class PourRehearsal;

class PourRehearsalPart {
public:
    static PourRehearsal* Build(fe::World& world, fe::Transform& camera);
};

} // namespace frostova
