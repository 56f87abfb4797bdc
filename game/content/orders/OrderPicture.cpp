#include "game/content/orders/OrderPicture.h"

#include "game/content/orders/IngredientMark.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace frostova {

namespace {

constexpr float kSize = 256.0f;
constexpr float kCentre = 128.0f;
constexpr float kBase = 198.0f; // the cake stands here
constexpr float kHalfWidth = 72.0f;

std::string Hex(glm::vec3 c) {
    // Clamping comes before rounding, so a channel outside 0 to 1 still fits two hex digits. For
    // example (1, 0.94, 0.96) gives 255, 240 and 245, written #FFF0F5.
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(c.r), channel(c.g), channel(c.b));
}

// Darker for outlines and shadows, never black.
glm::vec3 Shade(glm::vec3 c, float f = 0.72f) {
    // f is the share of c that is kept, so a smaller f gives a darker, more plum result. Black
    // comes out as about (0.10, 0.06, 0.10) at the default.
    return glm::mix(glm::vec3(0.36f, 0.22f, 0.34f), c, f);
}

// Here f is the share of white, the reverse of Shade: a larger f moves further from c.
glm::vec3 Lighten(glm::vec3 c, float f = 0.45f) {
    return glm::mix(c, glm::vec3(1.0f), f);
}

glm::vec3 CreamColour(const LevelDataContainer& master, IngredientType type) {
    // The enum's value is used as the position in CreamOptions, so the list must stay in the
    // enum's order. A value beyond the list gets a light pink instead of a read out of range.
    auto i = static_cast<std::size_t>(type);
    return i < master.CreamOptions.size() ? glm::vec3(master.CreamOptions[i].color)
                                          : glm::vec3(1.0f, 0.8f, 0.85f);
}

// The outline of the cake body, from the base up to `height`.
std::string Silhouette(CakeType shape, float height) {
    const float l = kCentre - kHalfWidth, r = kCentre + kHalfWidth, b = kBase, t = kBase - height;
    // Each path starts at the lower left, goes over the top and is closed along the base. The
    // cone's rounded tip ends near t + 1, because a quadratic curve only goes halfway to its
    // control point at t - 6. The capsule is inset by 6 and its dome has a radius of 66, so it
    // needs a height of at least 66 for its sides to run upwards; BodyHeight gives it 96 or more.
    // A shape without a case yields an empty path.
    switch (shape) {
    case CakeType::HalfSphere:
        return fmt::format("M{} {} Q{} {} {} {} Q{} {} {} {} Z", l, b, l, t, kCentre, t, r, t, r, b);
    case CakeType::Cylinder:
        return fmt::format("M{} {} V{} Q{} {} {} {} H{} Q{} {} {} {} V{} Z", l, b, t + 14, l, t, l + 14, t,
                           r - 14, r, t, r, t + 14, b);
    case CakeType::Cone:
        return fmt::format("M{} {} L{} {} Q{} {} {} {} L{} {} Z", l, b, kCentre - 16, t + 8, kCentre, t - 6,
                           kCentre + 16, t + 8, r, b);
    case CakeType::Capsule:
        return fmt::format("M{} {} V{} A{} {} 0 0 1 {} {} V{} Z", l + 6, b, t + kHalfWidth - 6,
                           kHalfWidth - 6, kHalfWidth - 6, r - 6, t + kHalfWidth - 6, b);
    }
    return {};
}

float BodyHeight(CakeType shape, int layers) {
    // The base is the height with one layer, and each further layer adds to it. A cylinder of
    // three layers is 66 + 2 * 22 = 110 high. A capsule of three would be 140 and is held at 132,
    // which keeps 66 units free above the cake for the topping. Zero or fewer layers count as one.
    float perLayer = shape == CakeType::HalfSphere ? 18.0f : 22.0f;
    float base = shape == CakeType::Capsule ? 96.0f : shape == CakeType::Cone ? 92.0f : 66.0f;
    return std::min(base + perLayer * static_cast<float>(std::max(layers, 1) - 1), 132.0f);
}

// A four-pointed sparkle. All four curves use the centre as their control point, which pulls the
// sides inwards between the tips.
std::string Star(float x, float y, float s, const std::string& fill) {
    return fmt::format(
        R"(<path d="M{} {} Q{} {} {} {} Q{} {} {} {} Q{} {} {} {} Q{} {} {} {} Z" fill="{}"/>)", x, y - s, x,
        y, x + s, y, x, y, x, y + s, x, y, x - s, y, x, y, x, y - s, fill);
}

// Shapes are centred on (x, y) with s as their rough radius. The heart's format numbers its
// arguments because its two mirrored halves share values, so inserting an argument means
// renumbering those after it. An effect without a case gives an empty string.
std::string EffectShape(EffectType effect, float x, float y, float s, const std::string& fill,
                        const std::string& rim) {
    switch (effect) {
    case EffectType::Love:
        return fmt::format(
            R"(<path d="M{0} {1} C{2} {3} {4} {5} {0} {6} C{7} {5} {8} {3} {0} {1} Z" fill="{9}" stroke="{10}" stroke-width="2.5"/>)",
            x, y - s * 0.3f, x - s * 0.5f, y - s, x - s * 1.1f, y - s * 0.1f, y + s * 0.8f, x + s * 1.1f,
            x + s * 0.5f, fill, rim);
    case EffectType::Circle:
        return fmt::format(
            R"(<circle cx="{}" cy="{}" r="{}" fill="{}" fill-opacity="0.55" stroke="{}" stroke-width="2.5"/>)",
            x, y, s * 0.7f, fill, rim);
    case EffectType::Star:
        return fmt::format(
            R"(<path d="M{} {} L{} {} L{} {} L{} {} L{} {} L{} {} L{} {} L{} {} L{} {} L{} {} Z" fill="{}" stroke="{}" stroke-width="2.5" stroke-linejoin="round"/>)",
            x, y - s, x + s * 0.28f, y - s * 0.35f, x + s, y - s * 0.3f, x + s * 0.45f, y + s * 0.15f,
            x + s * 0.62f, y + s * 0.85f, x, y + s * 0.48f, x - s * 0.62f, y + s * 0.85f, x - s * 0.45f,
            y + s * 0.15f, x - s, y - s * 0.3f, x - s * 0.28f, y - s * 0.35f, fill, rim);
    case EffectType::Diamond:
        return fmt::format(
            R"(<path d="M{} {} L{} {} L{} {} L{} {} Z" fill="{}" stroke="{}" stroke-width="2.5" stroke-linejoin="round"/>)",
            x, y - s, x + s * 0.7f, y, x, y + s, x - s * 0.7f, y, fill, rim);
    }
    return {};
}

class Drawing {
public:
    Drawing(const LevelData& level, const LevelDataContainer& master) : level_(level), master_(master) {
        // An unknown cake is drawn as a cylinder, and a cake without its item as one layer. The
        // height depends on both values and is therefore computed last.
        const CakeModel* model = master.FindCake(level.cake);
        shape_ = model ? model->shape : CakeType::Cylinder;
        layers_ = model && model->cakeItem ? model->cakeItem->LayerCount : 1;
        height_ = BodyHeight(shape_, layers_);
    }

    std::string Svg() {
        Open();
        Backdrop();
        if (level_.hasWings) Wings();
        Plate();
        Cake();
        if (level_.hasGlitters) Glitter();
        if (level_.hasDress) Frill();
        Topping();
        Effects();
        Marks();
        out_ += "</svg>\n";
        return out_;
    }

private:
    void Open() {
        out_ += fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">)",
            kSize);
        out_ += fmt::format("\n<!-- {}: {} -->\n", level_.name, level_.cake);
    }

    void Backdrop() {
        // The colour's enum value is the index into BackgroundColors; past the end, the pale pinks
        // set below stay in use.
        auto index = static_cast<std::size_t>(level_.correctBgColor);
        glm::vec3 wall{1.0f, 0.94f, 0.96f}, ground{0.98f, 0.88f, 0.92f};
        if (index < master_.BackgroundColors.size()) {
            wall = glm::vec3(master_.BackgroundColors[index].wallColor);
            ground = glm::vec3(master_.BackgroundColors[index].groundColor);
        }
        out_ += fmt::format(R"(<circle cx="{0}" cy="{0}" r="120" fill="{1}"/>)", kCentre, Hex(wall)) + "\n";
        // The ground's upper edge bows up to y = 157 at the middle, halfway to its control point.
        // Both ends lie about 120 from the disc's centre, so the arc back follows the disc's rim.
        // Changing the radius means moving these ends too.
        out_ += fmt::format(R"(<path d="M14 168 Q128 146 242 168 A120 120 0 0 1 14 168 Z" fill="{}"/>)",
                            Hex(ground)) +
                "\n";
    }

    void Wings() {
        for (float side : {-1.0f, 1.0f}) {
            // side mirrors every x offset, so one path serves both wings. The inner ends are 16
            // inside the cake's half width, where a straight-sided body hides them, and the height
            // follows the cake at three quarters of the way up.
            float x = kCentre + side * (kHalfWidth - 16.0f);
            float y = kBase - height_ * 0.75f;
            out_ += fmt::format(
                R"(<path d="M{} {} Q{} {} {} {} Q{} {} {} {} Z" fill="#FFFDF8" stroke="#C9B6F2" stroke-width="4" stroke-linejoin="round"/>)",
                x, y + 26, x + side * 56, y - 36, x + side * 50, y + 8, x + side * 42, y + 34, x, y + 40);
            out_ += "\n";
        }
    }

    void Plate() {
        out_ += fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="12" fill="#E9D8F2"/>)", kCentre,
                            kBase + 6, kHalfWidth + 22) +
                "\n";
        out_ +=
            fmt::format(
                R"(<ellipse cx="{}" cy="{}" rx="{}" ry="10" fill="#FFFDF8" stroke="#F2C9DA" stroke-width="3"/>)",
                kCentre, kBase + 2, kHalfWidth + 20) +
            "\n";
    }

    void Cake() {
        std::string outline = Silhouette(shape_, height_);
        // The bands are plain rectangles, and this clip cuts them to the cake's shape, so they may
        // stick out freely. The id is fixed and must stay unique within the document.
        out_ += fmt::format(R"(<clipPath id="body"><path d="{}"/></clipPath>)", outline) +
                "\n<g clip-path=\"url(#body)\">\n";
        // One band per layer from the bottom up, the first pour lowest.
        float band = height_ / static_cast<float>(std::max(layers_, 1));
        // Layers without a cream in the order get an off-white, and creams beyond the layer count
        // are not drawn.
        for (int i = 0; i < std::max(layers_, 1); ++i) {
            glm::vec3 colour = i < static_cast<int>(level_.correctCreams.size())
                                   ? CreamColour(master_, level_.correctCreams[static_cast<std::size_t>(i)])
                                   : glm::vec3(1.0f, 0.95f, 0.9f);
            float bottom = kBase - band * static_cast<float>(i);
            // The top band runs 20 past the cake's height and the clip trims it, so no gap is left
            // under a curved top. With two layers of a cylinder 88 high, the bands go from 198 to
            // 154 and from 154 to 90. The extra 0.5 in the rectangle's height overlaps the band
            // below and hides the seam.
            float top = i == layers_ - 1 ? kBase - height_ - 20.0f : bottom - band;
            out_ += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)",
                                kCentre - kHalfWidth - 4, top, 2 * kHalfWidth + 8, bottom - top + 0.5f,
                                Hex(colour)) +
                    "\n";
            // A drip edge of the layer above over this one, and a gloss stripe.
            if (i > 0) out_ += fmt::format(R"(<path d="{}" fill="{}"/>)", Drips(bottom), Hex(colour)) + "\n";
            out_ +=
                fmt::format(
                    R"(<rect x="{}" y="{}" width="{}" height="7" rx="3.5" fill="{}" fill-opacity="0.55"/>)",
                    kCentre - kHalfWidth + 18, bottom - band * 0.55f, 26, Hex(Lighten(colour, 0.6f))) +
                "\n";
        }
        // Five pale lines, 24 apart at the foot and 6 apart near the top, so they draw together
        // like the cone's sides.
        if (shape_ == CakeType::Cone)
            for (int f = -2; f <= 2; ++f)
                out_ +=
                    fmt::format(
                        R"(<path d="M{} {} L{} {}" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="5" stroke-linecap="round"/>)",
                        kCentre + f * 24.0f, kBase, kCentre + f * 6.0f, kBase - height_ + 14) +
                    "\n";
        out_ += "</g>\n";
        // The outline is stroked after the clipped group is closed, since the clip would cut away
        // the outer half of the line. Its colour comes from the first cream, or from pink when the
        // order has none.
        glm::vec3 rim = Shade(CreamColour(
            master_, level_.correctCreams.empty() ? IngredientType::Pink : level_.correctCreams.front()));
        out_ +=
            fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="5" stroke-linejoin="round"/>)",
                        outline, Hex(rim)) +
            "\n";
    }

    // Scallops hanging below a line: cream from above running over the layer below.
    std::string Drips(float y) const {
        std::string d = fmt::format("M{} {}", kCentre - kHalfWidth - 4, y - 2);
        int n = 6;
        float w = (2 * kHalfWidth + 8) / static_cast<float>(n);
        for (int k = 0; k < n; ++k) {
            float x0 = kCentre - kHalfWidth - 4 + w * static_cast<float>(k);
            // Scallops alternate in depth. The control point is at twice the depth, but the curve
            // only reaches halfway to it, so they hang about 11 and 6 below y. The path starts and
            // ends 4 outside the body, where the clip hides its edges.
            float depth = k % 2 == 0 ? 12.0f : 7.0f;
            d += fmt::format(" Q{} {} {} {}", x0 + w * 0.5f, y + depth * 2.0f, x0 + w, y - 2);
        }
        return d + " Z";
    }

    void Glitter() {
        auto index = static_cast<std::size_t>(level_.correctGlitter);
        glm::vec3 colour{1.0f, 0.9f, 0.5f};
        if (index < master_.GlitterOptions.size())
            colour = glm::vec3(master_.GlitterOptions[index].color.Evaluate(0.5f));
        // Left of the column where the cream marks sit.
        const glm::vec2 spots[] = {{-46, 0.35f}, {-22, 0.62f}, {4, 0.3f},   {16, 0.55f},
                                   {-6, 0.82f},  {-38, 0.72f}, {-10, 0.46f}};
        for (glm::vec2 s : spots) {
            float y = kBase - height_ * s.y;
            out_ += Star(kCentre + s.x, y, 7.0f, Hex(Lighten(colour, 0.25f))) + "\n";
            out_ +=
                fmt::format(R"(<circle cx="{}" cy="{}" r="2.2" fill="#FFFFFF"/>)", kCentre + s.x, y) + "\n";
        }
    }

    void Frill() {
        // Nine scallops over 160 units, from 8 outside the body on one side to 8 outside on the
        // other. They start at y = 192 and dip to 201, halfway to the control points, which covers
        // the line where the cake meets the plate.
        std::string d = fmt::format("M{} {}", kCentre - kHalfWidth - 8, kBase - 6);
        int n = 9;
        float w = (2 * kHalfWidth + 16) / static_cast<float>(n);
        for (int k = 0; k < n; ++k) {
            float x0 = kCentre - kHalfWidth - 8 + w * static_cast<float>(k);
            d += fmt::format(" Q{} {} {} {}", x0 + w * 0.5f, kBase + 12, x0 + w, kBase - 6);
        }
        out_ +=
            fmt::format(
                R"(<path d="{}" fill="#FFFDF8" stroke="#F2C9DA" stroke-width="3" stroke-linejoin="round"/>)",
                d) +
            "\n";
    }

    void Topping() {
        // The same cherry is drawn for every order; only its height varies. Its lower edge is 6
        // below top, so it sinks a little into a flat cake, while on a cone the lift of 6 sets it
        // on the narrow tip. The stem is drawn first so that the cherry covers its foot.
        float top = kBase - height_ - (shape_ == CakeType::Cone ? 6.0f : 0.0f);
        out_ +=
            fmt::format(
                R"(<path d="M{} {} Q{} {} {} {}" fill="none" stroke="#5FBF8F" stroke-width="4" stroke-linecap="round"/>)",
                kCentre, top - 16, kCentre + 4, top - 30, kCentre + 14, top - 32) +
            "\n";
        out_ += fmt::format(
                    R"(<circle cx="{}" cy="{}" r="14" fill="#EE4466" stroke="#B8325A" stroke-width="3"/>)",
                    kCentre, top - 8) +
                "\n";
        out_ +=
            fmt::format(R"(<circle cx="{}" cy="{}" r="4" fill="#FFC2D6"/>)", kCentre - 5, top - 13) + "\n";
    }

    void Effects() {
        // Fixed places at the sides of the picture, independent of the cake's size. An effect that
        // has no shape adds nothing but empty lines.
        const struct {
            float x, y, s;
        } spots[] = {{40, 64, 15}, {214, 80, 13}, {206, 150, 10}, {52, 132, 10}};
        for (auto s : spots)
            out_ += EffectShape(level_.correctEffect, s.x, s.y, s.s, "#FF8FB1", "#E0527F") + "\n";
    }

    void Marks() {
        for (const OrderPicture::MarkSpot& spot : OrderPicture::MarkSpots(level_, master_)) {
            if (spot.glitter) GlitterJar(spot);
            out_ += IngredientMark::Badge(spot.type, spot.centre.x, spot.centre.y, spot.radius);
        }
    }

    // The glitter's mark sits on a little jar, as on the glitter buttons.
    void GlitterJar(const OrderPicture::MarkSpot& spot) {
        glm::vec3 colour{1.0f, 0.9f, 0.5f};
        auto index = static_cast<std::size_t>(spot.type);
        if (index < master_.GlitterOptions.size())
            colour = glm::vec3(master_.GlitterOptions[index].color.Evaluate(0.5f));
        float x = spot.centre.x, y = spot.centre.y, r = spot.radius;
        out_ +=
            fmt::format(
                R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}" stroke="{}" stroke-width="3"/>)",
                x - r * 1.25f, y - r * 1.2f, r * 2.5f, r * 2.6f, r * 0.8f, Hex(Lighten(colour, 0.3f)),
                Hex(Shade(colour))) +
            "\n";
        out_ += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}"/>)", x - r * 0.9f,
                            y - r * 1.75f, r * 1.8f, r * 0.7f, r * 0.3f, Hex(Shade(colour))) +
                "\n";
    }

    const LevelData& level_;
    const LevelDataContainer& master_;
    CakeType shape_ = CakeType::Cylinder;
    int layers_ = 1;
    float height_ = 60.0f;
    std::string out_;
};

} // namespace

std::vector<OrderPicture::MarkSpot> OrderPicture::MarkSpots(const LevelData& level,
                                                            const LevelDataContainer& master) {
    const CakeModel* model = master.FindCake(level.cake);
    CakeType shape = model ? model->shape : CakeType::Cylinder;
    int layers = std::max(model && model->cakeItem ? model->cakeItem->LayerCount : 1, 1);
    float height = BodyHeight(shape, layers);
    float band = height / static_cast<float>(layers);
    float radius = std::min(17.0f, band * 0.42f);
    std::vector<MarkSpot> spots;
    // One on each cream band, at its middle, right of the gloss stripe.
    for (int i = 0; i < layers && i < static_cast<int>(level.correctCreams.size()); ++i)
        spots.push_back({level.correctCreams[static_cast<std::size_t>(i)],
                         {kCentre + 40.0f, kBase - band * (static_cast<float>(i) + 0.5f)},
                         radius,
                         false});
    if (level.hasGlitters) spots.push_back({level.correctGlitter, {222.0f, 218.0f}, 17.0f, true});
    return spots;
}

// The Drawing lasts only for this call, so its references stay valid, and each picture starts from
// an empty string.
std::string OrderPicture::Svg(const LevelData& level, const LevelDataContainer& master) {
    return Drawing(level, master).Svg();
}

} // namespace frostova
