/*
 * Measures the children along the main axis, settles a shrink factor and the group's own length,
 * then walks the children placing each after the last. One code path serves rows and columns by
 * indexing vectors with main and cross.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

namespace fe {

void LinearLayoutGroup::Apply() {
    RectTransform* self = Self();
    if (!self) return;
    auto children = LayoutChildren();
    int main = vertical_ ? 1 : 0, cross = 1 - main;
    glm::vec2 padLo{padding_.left, padding_.top}; // x from the left, y from the top
    glm::vec2 padSum{padding_.left + padding_.right, padding_.top + padding_.bottom};

    float total = 0;
    for (auto* c : children)
        total += c->Size()[main];
    float spacingTotal = children.empty() ? 0.0f : spacing_ * static_cast<float>(children.size() - 1);
    float room = self->Size()[main] - padSum[main] - spacingTotal;
    // Gaps keep their size; only children shrink. Three of 200 in 500 with gaps of 10 have room
    // for 480, so the factor is 0.8. A group that fits its content grows instead.
    float shrink =
        shrinkToFit_ && !fitContent_ && total > room && total > 0.0f ? std::max(room, 0.0f) / total : 1.0f;
    total = total * shrink + spacingTotal;
    if (fitContent_)
        self->SetSizeWithCurrentAnchors(vertical_ ? RectTransform::Axis::Vertical
                                                  : RectTransform::Axis::Horizontal,
                                        total + padSum[main]);

    // Read after the resize above, so alignment uses the new length.
    glm::vec2 inner = self->Size() - padSum;
    glm::vec2 align = AlignmentFraction();
    float pos = padLo[main] + (inner[main] - total) * align[main];
    for (auto* c : children) {
        glm::vec2 size = c->Size() * shrink;
        if (controlCross_) size[cross] = inner[cross];
        glm::vec2 topLeft;
        topLeft[main] = pos;
        topLeft[cross] = padLo[cross] + (inner[cross] - size[cross]) * align[cross];
        Place(c, topLeft, size);
        pos += size[main] + spacing_;
    }
}

} // namespace fe
