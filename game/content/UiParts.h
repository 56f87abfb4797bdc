#pragma once
// Small builders for the scenes' interface: a screen canvas, anchored rectangles, images from the
// sprite library, and a labelled push button that punches when pressed.

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace frostova {

class UiParts {
public:
    static constexpr glm::vec4 Ink{0.42f, 0.25f, 0.38f, 1.0f};

    // A root screen-space canvas; higher sort orders draw over (and take the pointer before) lower.
    static fe::RectTransform* MakeCanvas(fe::World& world, const std::string& name, int sortOrder);
    // Point-anchored at `anchor` of the parent, its pivot on the anchor unless given.
    static fe::RectTransform* MakeRect(fe::World& world, const std::string& name, fe::Transform* parent,
                                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    static fe::RectTransform* MakeRect(fe::World& world, const std::string& name, fe::Transform* parent,
                                       glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position, glm::vec2 size);
    // Fills the parent rectangle.
    static fe::RectTransform* MakeFill(fe::World& world, const std::string& name, fe::Transform* parent);
    // An image of a named sprite; an empty name draws a plain colour.
    static fe::Image* MakeImage(fe::RectTransform* rect, const std::string& sprite,
                                glm::vec4 color = glm::vec4(1.0f));
    // A rounded pink button with a centred label and the press punch.
    static fe::Button* MakeTextButton(fe::World& world, const std::string& name, fe::Transform* parent,
                                      const std::string& label, glm::vec2 anchor, glm::vec2 position,
                                      glm::vec2 size);
    static fe::Text* MakeLabel(fe::World& world, fe::Transform* parent, const std::string& text,
                               float fontSize, glm::vec4 color = Ink);
};

} // namespace frostova
