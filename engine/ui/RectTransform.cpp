/*
 * Keeps a UI rectangle placed relative to its parent's. Setters store the anchored values,
 * ApplyAnchoredPosition turns them into the transform's local position, and RectChanged carries a
 * new size or pivot down to the children. Sizes are not stored: Rect works them out on demand by
 * asking up the parent chain. Control also runs the other way, as OnTransformChanged derives the
 * anchored position from a local position set directly, with applying_ keeping the two directions
 * apart.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace fe {

void RectTransform::SetAnchorMin(glm::vec2 v) {
    SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    SetAnchors(anchorMin_, v);
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyAnchoredPosition();
    RectChanged();
}

void RectTransform::SetPivot(glm::vec2 v) {
    pivot_ = v;
    ApplyAnchoredPosition();
    RectChanged();
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    anchoredPosition_ = v;
    // No RectChanged here: size and pivot are the same, so the children's anchor references in
    // local space have not moved.
    ApplyAnchoredPosition();
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    sizeDelta_ = v;
    ApplyAnchoredPosition();
    RectChanged();
}

void RectTransform::Stretch(glm::vec4 insets) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    // Example across a parent 200 wide with insets left 10 and right 30 and pivot 0.5: the size
    // delta is -40, so the width is 160, and the anchored x is 5 - 15 = -10, which puts the edges
    // at 10 and 170.
    sizeDelta_ = {-(insets.x + insets.z), -(insets.y + insets.w)};
    // The pivot sits between the insets in proportion to itself.
    anchoredPosition_ = {insets.x * (1 - pivot_.x) - insets.z * pivot_.x,
                         insets.y * (1 - pivot_.y) - insets.w * pivot_.y};
    ApplyAnchoredPosition();
    RectChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    glm::vec2 parent = ParentRect().Size();
    glm::vec2 delta = sizeDelta_;
    // The anchors already contribute their share of the parent: with a parent of 400, anchors 0.25
    // to 0.75 and a size of 300, the delta is 300 - 200 = 100.
    delta[i] = size - parent[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

UiRect RectTransform::ParentRect() const {
    if (auto* parent = dynamic_cast<const RectTransform*>(Parent())) return parent->Rect();
    return {};
}

UiRect RectTransform::Rect() const {
    glm::vec2 size = ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    UiRect parent = ParentRect();
    glm::vec2 lo = parent.Min() + anchorMin_ * parent.Size();
    glm::vec2 hi = parent.Min() + anchorMax_ * parent.Size();
    // With split anchors the reference lies between them at the pivot's fraction; with equal
    // anchors it is that single point.
    return lo + (hi - lo) * pivot_;
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    UiRect r = Rect();
    glm::mat4 m = LocalToWorld();
    auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

UiRect RectTransform::WorldRect() const {
    auto corners = WorldCorners();
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (auto& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 RectTransform::WorldToLocalPoint(glm::vec2 world) const {
    // The point takes the world depth of this rectangle's origin, since a 2D point has none of its
    // own.
    return glm::vec2(WorldToLocal() * glm::vec4(world, LocalToWorld()[3].z, 1.0f));
}

void RectTransform::ApplyAnchoredPosition() {
    glm::vec3 local = LocalPosition();
    glm::vec2 target = AnchorReference() + anchoredPosition_;
    if (local.x == target.x && local.y == target.y) return;
    // While the flag is set OnTransformChanged leaves anchoredPosition_ alone, so the stored value
    // is not recomputed from its own result and does not pick up rounding drift.
    applying_ = true;
    SetLocalPosition({target, local.z});
    applying_ = false;
}

void RectTransform::RectChanged() {
    // A child that is no RectTransform ends the walk for its whole subtree, because rectangles
    // below it see an empty parent rectangle.
    for (Transform* child : Children()) {
        if (auto* rect = dynamic_cast<RectTransform*>(child)) {
            rect->ApplyAnchoredPosition();
            rect->RectChanged();
        }
    }
}

void RectTransform::OnTransformChanged() {
    // Someone moved the local position directly (or through a world position): the anchored
    // position follows it.
    if (!applying_) anchoredPosition_ = glm::vec2(LocalPosition()) - AnchorReference();
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
    // Keeping local placement keeps the anchored values against the new parent's rectangle.
    if (!worldPositionStays) ApplyAnchoredPosition();
    // Needed in both cases: the size depends on the parent's rectangle, so it can change even when
    // the world position stays.
    RectChanged();
}

} // namespace fe
