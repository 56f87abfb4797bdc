#pragma once
// Base of everything a canvas draws (images, text labels): a colour, a state tint that buttons set,
// and whether the element catches the pointer. Graphics need a RectTransform on their object.

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

#include <glm/vec4.hpp>

namespace fe {

class Canvas;

class Graphic : public Component {
public:
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    // Multiplies the colour; owned by the widget states (pressed, disabled) so game colours survive.
    glm::vec4 Tint() const { return tint_; }
    void SetTint(glm::vec4 t) { tint_ = t; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    RectTransform* Rect() const { return dynamic_cast<RectTransform*>(transform()); }
    Canvas* ParentCanvas() const;

    // Fills `mesh` in local rectangle units; pixelsPerUnit says how many screen pixels one unit
    // covers, so images and text rasterise at the drawn size. No vertex is more opaque than the
    // colour times the tint, so a graphic with either at alpha 0 is not drawn at all.
    virtual void Populate(UiMesh& mesh, float pixelsPerUnit) = 0;
    // Whether a world point hits this graphic (its rectangle by default).
    virtual bool HitTest(glm::vec2 world) const;

protected:
    glm::vec4 DrawColor() const { return color_ * tint_; }

    bool raycastTarget_ = true;

private:
    glm::vec4 color_{1.0f};
    glm::vec4 tint_{1.0f};
};

} // namespace fe
