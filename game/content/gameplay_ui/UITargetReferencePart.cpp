#include "game/content/gameplay_ui/UITargetReferencePart.h"

#include "game/gameplay_ui/UITargetReference.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

UITargetReferencePart::Built UITargetReferencePart::Build(fe::World& world, fe::RectTransform& canvas) {
    Built built;
    built.rect = fe::ui::Rect(world, "ReferencePanel", &canvas,
                              {.anchor = Anchor::TopLeft,
                               .pivot = Anchor::TopLeft,
                               .position = {160.0f, -420.0f},
                               .size = {220.0f, 220.0f}});
    built.panel = built.rect->gameObject()->AddComponent<UITargetReference>();
    return built;
}

} // namespace frostova
