#include "engine/ui/LinearLayoutGroup.h"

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
    if (!children.empty()) total += spacing_ * static_cast<float>(children.size() - 1);
    if (fitContent_)
        self->SetSizeWithCurrentAnchors(vertical_ ? RectTransform::Axis::Vertical
                                                  : RectTransform::Axis::Horizontal,
                                        total + padSum[main]);

    glm::vec2 inner = self->Size() - padSum;
    glm::vec2 align = AlignmentFraction();
    float pos = padLo[main] + (inner[main] - total) * align[main];
    for (auto* c : children) {
        glm::vec2 size = c->Size();
        if (controlCross_) size[cross] = inner[cross];
        glm::vec2 topLeft;
        topLeft[main] = pos;
        topLeft[cross] = padLo[cross] + (inner[cross] - size[cross]) * align[cross];
        Place(c, topLeft, size);
        pos += size[main] + spacing_;
    }
}

} // namespace fe
