#pragma once
// A pressable widget: a release over the element it was pressed on raises `onClick` (add, remove or
// clear listeners on it). While held the target graphic takes the pressed tint; it dims when the
// button or a canvas group above it is not interactable.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace fe {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    Event<> onClick;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Own flag and every canvas group above it.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* g) { target_ = g; }
    void SetTints(glm::vec4 normal, glm::vec4 pressed, glm::vec4 disabled) {
        normalTint_ = normal;
        pressedTint_ = pressed;
        disabledTint_ = disabled;
    }
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

protected:
    void Awake() override { ApplyTint(); }
    void LateUpdate() override { ApplyTint(); }
    void OnDisable() override;

private:
    void ApplyTint();

    Ref<Graphic> target_;
    bool interactable_ = true;
    bool pressed_ = false;
    glm::vec4 normalTint_{1.0f};
    glm::vec4 pressedTint_{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledTint_{0.75f, 0.75f, 0.75f, 0.5f};
};

} // namespace fe
