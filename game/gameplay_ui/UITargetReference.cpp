#include "game/gameplay_ui/UITargetReference.h"

#include "game/core/CommonStuff.h"

#include "engine/ui/RectTransform.h"

namespace frostova {

void UITargetReference::Start() {
    // Until the HUD raises the target reference, the panel takes the thumbnail as soon as it exists.
    SetupUI();
}

void UITargetReference::SetupUI() {
    if (isSetup) return;
    CommonStuff* common = CommonStuff::instance;
    if (!common) return;
    common->DisableThumbnailHolder();
    fe::RectTransform* thumbnail = common->thumbnailRect;
    if (!thumbnail) return;
    isSetup = true;
    thumbnail->SetParent(transform(), false);
    thumbnail->SetAnchoredPosition(glm::vec2(0.0f));
    thumbnail->SetLocalScale(glm::vec3(1.0f));
}

} // namespace frostova
