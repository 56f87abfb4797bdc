#pragma once
// A vertical scroll view: dragging moves the content inside the viewport, releasing lets it glide on
// (inertia with exponential slow-down), and the content is clamped so it never leaves a gap at
// either end. The viewport is usually a Mask so the content is clipped to it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace fe {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // Defaults to this element's own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    // Fraction of the velocity left after one second of gliding.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float r) { decelerationRate_ = r; }
    float Velocity() const { return velocity_; } // canvas units per second, + moves content up
    void StopMovement() { velocity_ = 0; }
    bool IsDragging() const { return dragging_; }

    // 1 shows the top of the content, 0 the bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

protected:
    void LateUpdate() override;

private:
    struct Extents {
        float contentMin, contentMax, viewMin, viewMax; // viewport-local y
    };
    bool Measure(Extents& e) const;
    // Moves the content by dy viewport units.
    void MoveContent(float dy);
    // Offset that brings the content back inside its limits (0 when it is).
    float ClampOffset() const;

    Ref<RectTransform> content_, viewport_;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float velocity_ = 0.0f;
    bool dragging_ = false;
    float dragMoved_ = 0.0f; // content movement since the last frame while dragging
};

} // namespace fe
