#pragma once
// Builds the rehearsals of what a scene draws later (see RenderRehearsal): a holder a ten-thousandth of
// the size just in front of the camera, so what it draws covers no pixel even where the load fade
// has begun to clear, with copies of the first pour's stream, blob and glass mould, or of a shop
// upgrade's preview, its real look and its sparkle.

#include "engine/core/WorldFwd.h"

namespace frostova {

class RenderRehearsal;
class UpgradableItem;

class RehearsalPart {
public:
    static RenderRehearsal* FirstPour(fe::World& world, fe::Transform& camera);
    static RenderRehearsal* FirstUpgrade(fe::World& world, fe::Transform& camera, const UpgradableItem& item);
};

} // namespace frostova
