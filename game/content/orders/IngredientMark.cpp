#include "game/content/orders/IngredientMark.h"

#include <fmt/format.h>

namespace frostova {

namespace {

struct Shape {
    const char* name;
    const char* path; // in a unit box round (0, 0), about ±0.6 across
};

// One per IngredientType, in its order. Shapes differ in outline, not only in detail, so they stay
// apart at the size of a reference thumbnail.
constexpr Shape kShapes[] = {
    {"drop", "M0 -0.62 C0.2 -0.36 0.46 -0.06 0.46 0.2 A0.46 0.46 0 0 1 -0.46 0.2 "
             "C-0.46 -0.06 -0.2 -0.36 0 -0.62 Z"},
    {"star", "M0 -0.62 L0.16 -0.2 L0.6 -0.19 L0.26 0.08 L0.37 0.52 L0 0.27 L-0.37 0.52 L-0.26 0.08 "
             "L-0.6 -0.19 L-0.16 -0.2 Z"},
    {"heart", "M0 -0.24 C-0.14 -0.54 -0.62 -0.5 -0.58 -0.12 C-0.54 0.18 -0.2 0.36 0 0.56 "
              "C0.2 0.36 0.54 0.18 0.58 -0.12 C0.62 -0.5 0.14 -0.54 0 -0.24 Z"},
    {"moon", "M0.16 -0.58 A0.58 0.58 0 1 0 0.56 0.2 A0.44 0.44 0 1 1 0.16 -0.58 Z"},
    {"snowflake", "M-0.09 -0.6 H0.09 V-0.16 L0.47 -0.38 L0.56 -0.22 L0.18 0 L0.56 0.22 L0.47 0.38 "
                  "L0.09 0.16 V0.6 H-0.09 V0.16 L-0.47 0.38 L-0.56 0.22 L-0.18 0 L-0.56 -0.22 "
                  "L-0.47 -0.38 L-0.09 -0.16 Z"},
    {"clover",
     "M-0.21 -0.34 a0.21 0.21 0 1 0 0.42 0 a0.21 0.21 0 1 0 -0.42 0 Z M0.09 0.06 a0.21 0.21 0 1 0 0.42 0 "
     "a0.21 0.21 0 1 0 -0.42 0 Z "
     "M-0.51 0.06 a0.21 0.21 0 1 0 0.42 0 a0.21 0.21 0 1 0 -0.42 0 Z M-0.05 -0.1 H0.05 L0.14 0.6 H0.02 Z"},
};

const Shape& ShapeOf(IngredientType type) {
    auto i = static_cast<std::size_t>(type);
    return kShapes[i < std::size(kShapes) ? i : 0];
}

} // namespace

std::string IngredientMark::Sprite(IngredientType type) {
    return std::string("mark_") + ShapeOf(type).name;
}

std::string IngredientMark::Badge(IngredientType type, float x, float y, float r) {
    // A cream-white disc with a pink rim and the shape in plum: light and dark far apart, so the
    // shape reads whatever colours the eye confuses.
    return fmt::format(
        R"(<circle cx="{0}" cy="{1}" r="{2}" fill="#FFFDF8" stroke="#F2C9DA" stroke-width="{3}"/>)"
        "\n"
        R"svg(<path transform="translate({0} {1}) scale({4})" d="{5}" fill="#6B3A62" stroke="#6B3A62" stroke-width="0.06" stroke-linejoin="round"/>)svg"
        "\n",
        x, y, r * 0.92f, r * 0.16f, r, ShapeOf(type).path);
}

std::string IngredientMark::Svg(IngredientType type) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">)"
        "\n<!-- {} -->\n{}</svg>\n",
        Sprite(type), Badge(type, 64.0f, 64.0f, 64.0f));
}

} // namespace frostova
