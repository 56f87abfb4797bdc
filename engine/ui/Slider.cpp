/*
 * Maps a value in a range to the anchors of a fill and a handle, and maps a pointer position back
 * to a value. Changes of value go through Set, which clamps, redraws and then notifies. Both
 * mappings share Axis and Reversed, so drawing and input agree on the direction.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace fe {

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    // A maximum below the minimum is raised to it, since std::clamp needs ordered bounds. An empty
    // range then shows as 0.
    max_ = std::max(min, max);
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    v = std::clamp(v, min_, max_);
    bool changed = v != value_;
    value_ = v;
    // Runs even when the value is unchanged, because a new range alters the fraction. It comes
    // before the event, so listeners find the bar up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(value_);
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    int a = Axis();
    if (RectTransform* fill = fill_.Get()) {
        glm::vec2 lo{0, 0}, hi{1, 1};
        // At t = 0.3 a normal fill spans anchors 0 to 0.3 and a reversed one 0.7 to 1.
        if (Reversed())
            lo[a] = 1 - t;
        else
            hi[a] = t;
        fill->SetAnchors(lo, hi);
        fill->SetSizeDelta({0, 0});
        fill->SetAnchoredPosition({0, 0});
    }
    if (RectTransform* handle = handle_.Get()) {
        glm::vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
        // Equal anchors pin the handle to one point along the axis; its anchors across the axis
        // are kept.
        lo[a] = hi[a] = Reversed() ? 1 - t : t;
        handle->SetAnchors(lo, hi);
        glm::vec2 p = handle->AnchoredPosition();
        p[a] = 0;
        handle->SetAnchoredPosition(p);
    }
}

void Slider::SetFromPointer(glm::vec2 screen) {
    RectTransform* area = nullptr;
    // Measures against the fill's parent, as the fill itself shrinks with the value.
    if (RectTransform* fill = fill_.Get()) area = dynamic_cast<RectTransform*>(fill->Parent());
    if (!area) area = dynamic_cast<RectTransform*>(transform());
    if (!area) return;
    UiRect r = area->Rect();
    glm::vec2 local = area->WorldToLocalPoint(screen);
    int a = Axis();
    float extent = r.Size()[a];
    if (extent <= 0) return;
    float t = std::clamp((local[a] - r.Min()[a]) / extent, 0.0f, 1.0f);
    // Over a range of 10 to 20, t = 0.25 gives 12.5, or 17.5 when reversed.
    if (Reversed()) t = 1 - t;
    SetValue(min_ + t * (max_ - min_));
}

void Slider::OnPointerDown(const PointerEventData& event) {
    if (interactable_ && CanvasGroup::AllowsInteraction(gameObject())) SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (interactable_ && CanvasGroup::AllowsInteraction(gameObject())) SetFromPointer(event.position);
}

} // namespace fe
