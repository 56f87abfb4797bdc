/*
 * Looks up the canvas among the parents and hit-tests the element's rectangle; without a
 * RectTransform nothing is hit.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace fe {

Canvas* Graphic::ParentCanvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

bool Graphic::HitTest(glm::vec2 world) const {
    RectTransform* rect = Rect();
    return rect && rect->ContainsWorldPoint(world);
}

} // namespace fe
