#pragma once
// A bar showing a value between a minimum and a maximum (0 to 1 by default): the fill rectangle
// stretches to the value along the slider's direction and the optional handle rides its end. When
// interactable, pressing or dragging on it sets the value.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace fe {

class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetRange(float min, float max);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    Direction FillDirection() const { return direction_; }
    void SetDirection(Direction d);
    // The fill and handle move inside their parent rectangles (the fill area and the handle area).
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);
    RectTransform* FillRect() const { return fill_.Get(); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

protected:
    void Awake() override { UpdateVisuals(); }

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(glm::vec2 screen);
    int Axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool Reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    Ref<RectTransform> fill_, handle_;
    Direction direction_ = Direction::LeftToRight;
    float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
    bool interactable_ = false; // most bars in the game only show progress
};

} // namespace fe
