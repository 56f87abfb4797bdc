/*
 * Scrolls content vertically by changing its anchored position. Measure brings content and
 * viewport into the viewport's local space, and ClampOffset compares them to find the correction
 * that MoveContent then applies. Drag events move the content at once and add up the distance in
 * dragMoved_; LateUpdate turns that into velocity_ and, after release, uses it to glide. Without a
 * content rectangle Measure fails and the moves do nothing.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace fe {

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

bool ScrollRect::Measure(Extents& e) const {
    RectTransform* content = content_.Get();
    RectTransform* view = Viewport();
    if (!content || !view) return false;
    auto corners = content->WorldCorners();
    // Corners 0 and 1 are the bottom-left and top-left; ordering them below keeps the extents
    // valid if the content is flipped relative to the viewport.
    float lo = view->WorldToLocalPoint(glm::vec2(corners[0])).y;
    float hi = view->WorldToLocalPoint(glm::vec2(corners[1])).y;
    UiRect r = view->Rect();
    e = {std::min(lo, hi), std::max(lo, hi), r.y, r.y + r.height};
    return true;
}

float ScrollRect::ClampOffset() const {
    Extents e;
    if (!Measure(e)) return 0.0f;
    // Content shorter than the viewport sits at the top.
    if (e.contentMax - e.contentMin <= e.viewMax - e.viewMin) return e.viewMax - e.contentMax;
    // The content is longer than the view here, so at most one end can show a gap. With the view
    // at 0 to 100 and content at -250 to 80, the offset is +20.
    if (e.contentMax < e.viewMax) return e.viewMax - e.contentMax;
    if (e.contentMin > e.viewMin) return e.viewMin - e.contentMin;
    return 0.0f;
}

void ScrollRect::MoveContent(float dy) {
    RectTransform* content = content_.Get();
    RectTransform* view = Viewport();
    if (!content || !view || dy == 0.0f) return;
    // Viewport units to world pixels to the content parent's units.
    float world = dy * view->LossyScale().y;
    Transform* parent = content->Parent();
    float parentScale = parent ? parent->LossyScale().y : 1.0f;
    glm::vec2 p = content->AnchoredPosition();
    // With a viewport scale of 2 and a parent scale of 4, dy = 10 is 20 in world units and 5 in
    // the anchored position.
    p.y += parentScale != 0.0f ? world / parentScale : world;
    content->SetAnchoredPosition(p);
}

float ScrollRect::VerticalNormalizedPosition() const {
    Extents e;
    if (!Measure(e)) return 0.0f;
    float range = (e.contentMax - e.contentMin) - (e.viewMax - e.viewMin);
    if (range <= 0.0f) return 1.0f;
    // Content 300 long in a view from 0 to 100 has a range of 200: a bottom edge at -200 gives 1,
    // at 0 gives 0.
    return std::clamp((e.viewMin - e.contentMin) / range, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    Extents e;
    if (!Measure(e)) return;
    float range = (e.contentMax - e.contentMin) - (e.viewMax - e.viewMin);
    if (range <= 0.0f) return;
    float target = e.viewMin - std::clamp(v, 0.0f, 1.0f) * range; // wanted contentMin
    MoveContent(target - e.contentMin);
    velocity_ = 0.0f;
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity_ = 0.0f;
    dragMoved_ = 0.0f;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    RectTransform* view = Viewport();
    if (!view || !dragging_) return;
    float scale = view->LossyScale().y;
    float dy = scale != 0.0f ? event.delta.y / scale : event.delta.y;
    MoveContent(dy);
    // Held at the ends: the finger cannot pull the content past its limits.
    float after = ClampOffset();
    MoveContent(after);
    // Counts the net movement, so pushing against an end adds nothing to the release speed.
    dragMoved_ += dy + after;
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    // velocity_ is kept on purpose: LateUpdate glides on with it from the next frame without a
    // drag.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    float dt = Time::DeltaTime();
    if (dragging_) {
        if (dt > 0.0f) {
            // Smoothed finger speed, so a flick keeps its momentum on release.
            float speed = dragMoved_ / dt;
            // The blend weight grows with the frame time, 0.2 at 0.02 s, and is capped at 1 so a
            // long frame cannot overshoot the measured speed.
            velocity_ += (speed - velocity_) * std::min(1.0f, dt * 10.0f);
        }
        dragMoved_ = 0.0f;
    } else if (inertia_ && velocity_ != 0.0f && dt > 0.0f) {
        // Raising the rate to the frame time makes the slow-down independent of frame rate; the
        // decay alone would not reach zero, hence the cut-off below.
        velocity_ *= std::pow(decelerationRate_, dt);
        if (std::abs(velocity_) < 1.0f) velocity_ = 0.0f;
        MoveContent(velocity_ * dt);
    } else if (!inertia_) {
        velocity_ = 0.0f;
    }
    // Checked while idle too, so content that is resized or moved from elsewhere is brought back
    // within its limits.
    float offset = ClampOffset();
    if (std::abs(offset) > 1e-4f) {
        MoveContent(offset);
        if (!dragging_) velocity_ = 0.0f; // hit an end
    }
}

} // namespace fe
