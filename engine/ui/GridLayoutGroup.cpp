/*
 * Sizes a block of equal cells from the child count and the columns in use, aligns that block
 * inside the padding, then places the children row by row.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace fe {

int GridLayoutGroup::ColumnsInUse() const {
    if (columns_ > 0) return columns_;
    RectTransform* self = Self();
    if (!self) return 1;
    // n cells have n - 1 gaps, so one extra spacing is added before dividing: 320 wide with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3. The small epsilon keeps a rounded 2.99999 from
    // losing a column.
    float inner = self->Size().x - padding_.left - padding_.right;
    return std::max(1,
                    static_cast<int>(std::floor((inner + spacing_.x) / (cellSize_.x + spacing_.x) + 1e-4f)));
}

void GridLayoutGroup::Apply() {
    RectTransform* self = Self();
    if (!self) return;
    auto children = LayoutChildren();
    int n = static_cast<int>(children.size());
    // Capped at the child count, so two children in a five-column grid are centred as a block two
    // cells wide.
    int cols = std::min(ColumnsInUse(), std::max(1, n));
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    glm::vec2 block{cols * cellSize_.x + (cols - 1) * spacing_.x,
                    rows * cellSize_.y + std::max(0, rows - 1) * spacing_.y};
    if (fitContent_)
        self->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                        block.y + padding_.top + padding_.bottom);
    glm::vec2 inner =
        self->Size() - glm::vec2(padding_.left + padding_.right, padding_.top + padding_.bottom);
    glm::vec2 align = AlignmentFraction();
    glm::vec2 origin = glm::vec2(padding_.left, padding_.top) + (inner - block) * align;
    for (int i = 0; i < n; ++i) {
        glm::vec2 cell{static_cast<float>(i % cols), static_cast<float>(i / cols)};
        Place(children[i], origin + cell * (cellSize_ + spacing_), cellSize_);
    }
}

} // namespace fe
