/*
 * Keeps the target graphic's tint in step with the button's state and raises onClick. Pointer
 * events change pressed_ and repaint through ApplyTint, which also reruns each LateUpdate, so a
 * canvas group switched above the button shows up without notifying it.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace fe {

void Button::SetInteractable(bool v) {
    interactable_ = v;
    if (!v) pressed_ = false;
    ApplyTint();
}

bool Button::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Button::TargetGraphic() const {
    if (Graphic* g = target_.Get()) return g;
    return gameObject()->GetComponent<Graphic>();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable() || !IsActiveAndEnabled()) return;
    onClick.Raise();
}

void Button::OnDisable() {
    // The event system skips disabled handlers, so a release may not arrive after this.
    pressed_ = false;
    ApplyTint();
}

void Button::ApplyTint() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    g->SetTint(!IsInteractable() ? disabledTint_ : pressed_ ? pressedTint_ : normalTint_);
}

} // namespace fe
