/*
 * Creates the objects and components behind the scenes' widgets, the larger builders being made
 * from the smaller ones. A text button is a rectangle with an image and a Button on it plus a
 * label child, and a label is a filling rectangle with a Text on it. Each builder returns the
 * piece a caller is likely to adjust or subscribe to; its object is reached through gameObject().
 */
#include "game/content/UiParts.h"

#include "game/core/UIAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/SpriteLibrary.h"

namespace frostova {

fe::RectTransform* UiParts::MakeCanvas(fe::World& world, const std::string& name, int sortOrder) {
    fe::GameObject* object = world.CreateObject<fe::RectTransform>(name);
    object->AddComponent<fe::Canvas>()->SetSortOrder(sortOrder);
    return static_cast<fe::RectTransform*>(object->transform());
}

fe::RectTransform* UiParts::MakeRect(fe::World& world, const std::string& name, fe::Transform* parent,
                                     glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    // The anchor doubles as the pivot. With anchor (0, 1) and position (160, -420), the
    // rectangle's top-left corner sits 160 units right of and 420 below the parent's top-left
    // corner.
    return MakeRect(world, name, parent, anchor, anchor, position, size);
}

fe::RectTransform* UiParts::MakeRect(fe::World& world, const std::string& name, fe::Transform* parent,
                                     glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    auto* rect =
        static_cast<fe::RectTransform*>(world.CreateObject<fe::RectTransform>(name, parent)->transform());
    // Equal anchors mean no stretching, so the size delta below is the full size whatever the
    // parent measures.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

fe::RectTransform* UiParts::MakeFill(fe::World& world, const std::string& name, fe::Transform* parent) {
    auto* rect =
        static_cast<fe::RectTransform*>(world.CreateObject<fe::RectTransform>(name, parent)->transform());
    rect->Stretch();
    return rect;
}

fe::Image* UiParts::MakeImage(fe::RectTransform* rect, const std::string& sprite, glm::vec4 color) {
    auto* image = rect->gameObject()->AddComponent<fe::Image>();
    if (!sprite.empty())
        image->SetSprite(rect->gameObject()->OwnerWorld().Service<fe::SpriteLibrary>().Get(sprite));
    image->SetColor(color);
    return image;
}

fe::Button* UiParts::MakeTextButton(fe::World& world, const std::string& name, fe::Transform* parent,
                                    const std::string& label, glm::vec2 anchor, glm::vec2 position,
                                    glm::vec2 size) {
    // The pivot is the centre here, unlike in the shorter MakeRect. Anchored at the bottom centre
    // with position (0, 320) and height 180, the button reaches from 230 to 410 units above the
    // parent's bottom edge.
    fe::RectTransform* rect = MakeRect(world, name, parent, anchor, {0.5f, 0.5f}, position, size);
    MakeImage(rect, "button")->SetType(fe::Image::Type::Sliced);
    auto* button = rect->gameObject()->AddComponent<fe::Button>();
    rect->gameObject()->AddComponent<UIAnimation>();
    // The font size follows the button's height: 180 gives 75.6.
    MakeLabel(world, rect, label, size.y * 0.42f, glm::vec4(1.0f))
        ->SetEffect(fe::Text::Effect::Shadow, {0.88f, 0.32f, 0.5f, 0.9f}, 4.0f);
    return button;
}

fe::Text* UiParts::MakeLabel(fe::World& world, fe::Transform* parent, const std::string& text, float fontSize,
                             glm::vec4 color) {
    // The text lives on a child that fills the parent, so its bounds follow the parent's size and
    // the parent keeps its own image.
    fe::RectTransform* rect = MakeFill(world, "Label", parent);
    auto* label = rect->gameObject()->AddComponent<fe::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    return label;
}

} // namespace frostova
