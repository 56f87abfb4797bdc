#pragma once
// Children in equal cells, row by row from the top-left; a fixed column count or as many columns as
// the width holds.

#include "engine/ui/LayoutGroup.h"

namespace fe {

class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 CellSize() const { return cellSize_; }
    void SetCellSize(glm::vec2 s) { cellSize_ = s; }
    glm::vec2 Spacing() const { return spacing_; }
    void SetSpacing(glm::vec2 s) { spacing_ = s; }
    // 0: as many columns as fit.
    int ColumnCount() const { return columns_; }
    void SetColumnCount(int n) { columns_ = n; }
    int ColumnsInUse() const;

    void Apply() override;

private:
    glm::vec2 cellSize_{100.0f};
    glm::vec2 spacing_{0.0f};
    int columns_ = 0;
};

} // namespace fe
