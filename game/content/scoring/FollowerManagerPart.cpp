#include "game/content/scoring/FollowerManagerPart.h"

#include "game/content/models/Palette.h"
#include "game/content/ui/CountChip.h"
#include "game/scoring/FollowerManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiBuild.h"

namespace frostova {

namespace Anchor = fe::ui::Anchor;

namespace {

constexpr glm::vec2 kPillSize{420.0f, 130.0f};
constexpr float kIconSize = 100.0f;
constexpr float kArrowSize = 84.0f;

} // namespace

FollowerManagerPart::Built FollowerManagerPart::Build(fe::World& world, fe::RectTransform& canvas) {
    Built built;
    // Just under the common scene's top bar, on the settings button's side.
    built.pill = fe::ui::Rect(world, "FollowerPill", &canvas,
                              {.anchor = Anchor::TopLeft,
                               .pivot = Anchor::TopLeft,
                               .position = {40.0f, -240.0f},
                               .size = kPillSize});
    // Sliced, so the sprite's corners keep their shape when it is stretched to 420 by 130; the
    // pill takes no taps.
    fe::ui::Image(built.pill, {.sprite = "pill", .type = fe::Image::Type::Sliced, .raycastTarget = false});

    built.countText = CountChip::Fill(world, *built.pill,
                                      {.iconName = "FollowerIcon",
                                       .iconSprite = "follower",
                                       .iconSize = kIconSize,
                                       .countName = "FollowerCount",
                                       .gap = 12.0f,
                                       .countSize = {180.0f, 90.0f},
                                       .fontSize = 56.0f})
                          .count;

    // The glow is drawn first, behind the arrow it lights.
    const fe::ui::Placement arrowPlace{.anchor = Anchor::CentreRight,
                                       .pivot = Anchor::Centre,
                                       .position = {-70.0f, 4.0f},
                                       .size = {kArrowSize, kArrowSize}};
    // Shares the arrow's anchor, pivot and position, so it stays centred behind it. At 84 * 1.9 =
    // 159.6 units it is taller than the 130-unit pill and reaches past it above and below.
    fe::RectTransform* glow = fe::ui::Rect(world, "PopularityGlow", built.pill,
                                           {.anchor = arrowPlace.anchor,
                                            .pivot = arrowPlace.pivot,
                                            .position = arrowPlace.position,
                                            .size = glm::vec2(kArrowSize * 1.9f)});
    built.glow = fe::ui::Image(glow, {.sprite = "glow", .raycastTarget = false});
    // The arrow's right edge lies 70 - 42 = 28 units inside the pill's.
    fe::RectTransform* arrow = fe::ui::Rect(world, "PopularityArrow", built.pill, arrowPlace);
    built.arrow = fe::ui::Image(
        arrow, {.sprite = "popularity_arrow", .color = Palette::ArrowIdle, .raycastTarget = false});

    built.manager = built.pill->gameObject()->AddComponent<FollowerManager>();

    // links
    built.manager->followerCountText = built.countText;
    built.manager->popularityArrowImg = built.arrow;
    built.manager->glowImg = built.glow;
    return built;
}

} // namespace frostova
