/*
 * Turns a call into one UI object. The rectangle builders create a world object whose transform is
 * a RectTransform and apply its layout; the image and label builders then add one component to a
 * rectangle that already exists. A caller therefore makes the rectangle first and passes it on,
 * and can go on adjusting whatever pointer comes back.
 */
#include "engine/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteLibrary.h"

namespace fe::ui {

namespace {

RectTransform* NewRect(World& world, const std::string& name, Transform* parent) {
    return static_cast<RectTransform*>(world.CreateObject<RectTransform>(name, parent)->transform());
}

} // namespace

RectTransform* Canvas(World& world, const std::string& name, int sortOrder) {
    RectTransform* rect = NewRect(world, name, nullptr);
    rect->gameObject()->AddComponent<fe::Canvas>()->SetSortOrder(sortOrder);
    return rect;
}

RectTransform* Rect(World& world, const std::string& name, Transform* parent, const Placement& placement) {
    RectTransform* rect = NewRect(world, name, parent);
    // Without anchorMax both anchors coincide and size is the whole size. With anchor (0, 1) and
    // anchorMax (1, 1) the rectangle spans the parent's width and size.x is added to it, so -80
    // makes it 80 units narrower than the parent.
    rect->SetAnchors(placement.anchor, placement.anchorMax.value_or(placement.anchor));
    rect->SetPivot(placement.pivot);
    rect->SetSizeDelta(placement.size);
    rect->SetAnchoredPosition(placement.position);
    return rect;
}

RectTransform* Fill(World& world, const std::string& name, Transform* parent, glm::vec4 insets) {
    RectTransform* rect = NewRect(world, name, parent);
    rect->Stretch(insets);
    return rect;
}

fe::Image* Image(RectTransform* rect, const ImageStyle& style) {
    auto* image = rect->gameObject()->AddComponent<fe::Image>();
    // An empty name must not reach the library: the image then simply keeps no sprite.
    if (!style.sprite.empty())
        image->SetSprite(rect->gameObject()->OwnerWorld().Service<SpriteLibrary>().Get(style.sprite));
    image->SetColor(style.color);
    image->SetType(style.type);
    image->SetRaycastTarget(style.raycastTarget);
    image->SetPreserveAspect(style.preserveAspect);
    return image;
}

fe::Text* Label(RectTransform* rect, const std::string& text, const LabelStyle& style) {
    auto* label = rect->gameObject()->AddComponent<fe::Text>();
    label->SetText(text);
    label->SetFontSize(style.fontSize);
    label->SetColor(style.color);
    label->SetAlignment(style.align, fe::Text::VerticalAlign::Middle);
    label->SetWrap(style.wrap);
    return label;
}

} // namespace fe::ui
