#pragma once
// Places children in one row or one column with spacing; optionally stretches them across the other
// direction, or shrinks them to fit along it (a row of option buttons on any screen width, where there
// is no horizontal scrolling). HorizontalLayoutGroup and VerticalLayoutGroup pick the direction.

#include "engine/ui/LayoutGroup.h"

namespace fe {

class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    // Children fill the group across the layout direction (full-width rows in a list).
    bool ControlCrossSize() const { return controlCross_; }
    void SetControlCrossSize(bool v) { controlCross_ = v; }
    // Children that together are longer than the group shrink by one factor, keeping their aspect,
    // until they fit; they are never grown.
    bool ShrinkToFit() const { return shrinkToFit_; }
    void SetShrinkToFit(bool v) { shrinkToFit_ = v; }

    void Apply() override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
    float spacing_ = 0.0f;
    bool controlCross_ = false;
    bool shrinkToFit_ = false;
};

} // namespace fe
