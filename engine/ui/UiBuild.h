#pragma once
// The one way to build interface in code: a root canvas, placed or filling rectangles, images and
// labels. Placement is a struct of named fields, so a call reads like the editor's inspector:
//
//   fe::ui::Rect(world, "Header", canvas, {.anchor = Anchor::TopCentre, .pivot = Anchor::TopCentre,
//                                          .position = {0, -40}, .size = {1080, 220}});

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>

namespace fe {

class World;

namespace ui {

// Points of a rectangle as fractions of its size, (0, 0) bottom left.
namespace Anchor {
inline constexpr glm::vec2 TopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 TopCentre{0.5f, 1.0f};
inline constexpr glm::vec2 TopRight{1.0f, 1.0f};
inline constexpr glm::vec2 CentreLeft{0.0f, 0.5f};
inline constexpr glm::vec2 Centre{0.5f, 0.5f};
inline constexpr glm::vec2 CentreRight{1.0f, 0.5f};
inline constexpr glm::vec2 BottomLeft{0.0f, 0.0f};
inline constexpr glm::vec2 BottomCentre{0.5f, 0.0f};
inline constexpr glm::vec2 BottomRight{1.0f, 0.0f};
} // namespace Anchor

struct Placement {
    glm::vec2 anchor = Anchor::Centre; // the point of the parent the rectangle hangs on
    // With it the rectangle stretches from `anchor` to here and `size` is added to that span.
    std::optional<glm::vec2> anchorMax{};
    glm::vec2 pivot = Anchor::Centre; // the point of this rectangle that sits at `position`
    glm::vec2 position{0.0f};         // from the anchor, in reference units
    glm::vec2 size{100.0f};
};

struct ImageStyle {
    std::string sprite{}; // a name in the world's SpriteLibrary; empty draws a plain colour
    glm::vec4 color{1.0f};
    fe::Image::Type type = fe::Image::Type::Simple;
    bool raycastTarget = true; // false lets presses through to what lies below
    bool preserveAspect = false;
};

struct LabelStyle {
    float fontSize = 48.0f;
    glm::vec4 color{1.0f};
    fe::Text::HorizontalAlign align = fe::Text::HorizontalAlign::Center;
    bool wrap = true;
};

// A root screen-space canvas; higher sort orders draw over (and take the pointer before) lower ones.
RectTransform* Canvas(World& world, const std::string& name, int sortOrder = 0);
RectTransform* Rect(World& world, const std::string& name, Transform* parent, const Placement& placement);
// Fills the parent rectangle, inset by (left, bottom, right, top).
RectTransform* Fill(World& world, const std::string& name, Transform* parent,
                    glm::vec4 insets = glm::vec4(0.0f));
fe::Image* Image(RectTransform* rect, const ImageStyle& style = {});
fe::Text* Label(RectTransform* rect, const std::string& text, const LabelStyle& style = {});

} // namespace ui
} // namespace fe
