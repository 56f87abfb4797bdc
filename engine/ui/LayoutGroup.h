#pragma once
// Base of the layout groups that place the active children of a rectangle (option panels, lists,
// grids). Children are anchored to the top-left corner and keep their own size unless the group
// controls it. The canvas applies every group before it draws and before it raycasts.

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace fe {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class LayoutGroup : public Component {
public:
    Padding ContentPadding() const { return padding_; }
    void SetPadding(Padding p) { padding_ = p; }
    ChildAlignment Alignment() const { return alignment_; }
    void SetChildAlignment(ChildAlignment a) { alignment_ = a; }
    // Resize this rectangle along the layout direction to hold all children (scroll content).
    bool FitContent() const { return fitContent_; }
    void SetFitContent(bool v) { fitContent_ = v; }

    virtual void Apply() = 0;

protected:
    RectTransform* Self() const { return dynamic_cast<RectTransform*>(transform()); }
    std::vector<RectTransform*> LayoutChildren() const;
    // Horizontal and vertical alignment as fractions: 0 = left/top, 1 = right/bottom.
    glm::vec2 AlignmentFraction() const;
    // Puts a child's rectangle with its top-left corner at `topLeft` (x right, y down from the
    // parent's top-left corner).
    static void Place(RectTransform* child, glm::vec2 topLeft, glm::vec2 size);

    Padding padding_;
    ChildAlignment alignment_ = ChildAlignment::UpperLeft;
    bool fitContent_ = false;
};

} // namespace fe
