#pragma once
// Places children in one row or one column with spacing; optionally stretches them across the other
// direction. HorizontalLayoutGroup and VerticalLayoutGroup pick the direction.

#include "engine/ui/LayoutGroup.h"

namespace fe {

class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    // Children fill the group across the layout direction (full-width rows in a list).
    bool ControlCrossSize() const { return controlCross_; }
    void SetControlCrossSize(bool v) { controlCross_ = v; }

    void Apply() override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
    float spacing_ = 0.0f;
    bool controlCross_ = false;
};

} // namespace fe
