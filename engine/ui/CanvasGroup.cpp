/*
 * Climbs from an object through its parents to decide whether canvas groups let its widgets take
 * input.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace fe {

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->Parent()) {
        for (auto* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            // Tested first, so a group that ignores its parents can still block.
            if (!group->Interactable()) return false;
            if (group->IgnoreParentGroups()) return true;
        }
    }
    return true;
}

} // namespace fe
