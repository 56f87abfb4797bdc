/*
 * Shared steps for the concrete groups: collect the active children, turn the alignment into
 * fractions, and write each child's rectangle.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"

namespace fe {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform()->Children())
        if (auto* rect = dynamic_cast<RectTransform*>(child); rect && rect->gameObject()->ActiveSelf())
            out.push_back(rect);
    return out;
}

glm::vec2 LayoutGroup::AlignmentFraction() const {
    // Relies on the enum listing three columns per row: MiddleRight is 5, giving 5 % 3 = 2 and 5 /
    // 3 = 1, so {1, 0.5}.
    int i = static_cast<int>(alignment_);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

void LayoutGroup::Place(RectTransform* child, glm::vec2 topLeft, glm::vec2 size) {
    glm::vec2 pivot = child->Pivot();
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta(size);
    // The anchored position locates the pivot with y up, hence the minus sign: a 100 by 40 child
    // with a centred pivot at (10, 20) gets (60, -40).
    child->SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)});
}

} // namespace fe
