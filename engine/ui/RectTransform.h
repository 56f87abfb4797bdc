#pragma once
// The placement of a UI element: a rectangle anchored to its parent's rectangle. Anchors are fractions
// of the parent rectangle, the pivot a fraction of this one; the anchored position is the pivot's offset
// from the anchor reference point. World units on a screen-space canvas are screen pixels.

#include "engine/core/Transform.h"

#include <glm/vec2.hpp>

#include <array>

namespace fe {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0; // bottom-left corner and size
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const { return pivot_; }
    void SetPivot(glm::vec2 v);
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(glm::vec2 v);
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 v);

    // Fills the parent rectangle, inset by the given margins (left, bottom, right, top).
    void Stretch(glm::vec4 insets = glm::vec4(0.0f));
    // Sets the size along one axis while keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // This rectangle in its own local space (the pivot at the origin).
    UiRect Rect() const;
    glm::vec2 Size() const { return Rect().Size(); }
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<glm::vec3, 4> WorldCorners() const;
    // Axis-aligned bounds of the world corners.
    UiRect WorldRect() const;
    // A world (screen pixel) point in this rectangle's local space.
    glm::vec2 WorldToLocalPoint(glm::vec2 world) const;
    bool ContainsWorldPoint(glm::vec2 world) const { return Rect().Contains(WorldToLocalPoint(world)); }

    // The parent's rectangle, or an empty one at the origin when the parent is no rect transform.
    UiRect ParentRect() const;

protected:
    void OnTransformChanged() override;
    void OnParentChanged(bool worldPositionStays) override;

private:
    glm::vec2 AnchorReference() const;
    // Rewrites the local position from the anchored values (after a parent or rect change).
    void ApplyAnchoredPosition();
    // Children anchored to this rectangle follow a change of its size or pivot.
    void RectChanged();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
    bool applying_ = false;
};

} // namespace fe
